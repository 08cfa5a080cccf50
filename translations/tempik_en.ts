<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>AlarmMelody</name>
    <message>
        <source>Nelze najít soubor </source>
        <translation>Cannot find the file </translation>
    </message>
    <message>
        <source>. Změňte tedy melodii pro alarm.</source>
        <translation>. Please choose another alarm melody.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Nelze vytvořit klíč %1</source>
        <translation>Cannot create the autostart folder %1</translation>
    </message>
</context>
<context>
    <name>ClockFaceView</name>
    <message>
        <source>Ukazuje %1</source>
        <translation>Shows %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží.</source>
        <translation>Tempik is not running for the data folder %1.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 neskončil.</source>
        <translation>Tempik running for the data folder %1 did not quit.</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu a skončí.</source>
        <translation>Prints this help and exits.</translation>
    </message>
    <message>
        <source>Vypíše verzi programu a skončí.</source>
        <translation>Prints the program&apos;s version and exits.</translation>
    </message>
    <message>
        <source>Ukáže okno programu, který běží nad touto složkou s daty; když žádný neběží, spustí ho s otevřeným oknem.</source>
        <translation>Shows the window of Tempik running for this data folder, or starts Tempik with its window open if it is not running.</translation>
    </message>
    <message>
        <source>Ukončí program, který běží nad touto složkou s daty (s uložením jeho dat), a počká, až skončí.</source>
        <translation>Quits Tempik running for this data folder, saving its data, and waits until it has quit.</translation>
    </message>
    <message>
        <source>Hodiny, stopky, budík, časovač vypnutí a měřič doby běhu počítače v oznamovací oblasti panelu. Bez přepínačů se spustí skrytý v oznamovací oblasti.</source>
        <translation>Clock, stopwatch, alarm, shutdown timer and the computer&apos;s run-time meter in the panel&apos;s system tray. Without options it starts hidden in the system tray.</translation>
    </message>
    <message>
        <source>Neznámý argument „%1“.</source>
        <translation>Unknown argument “%1”.</translation>
    </message>
    <message>
        <source>Neplatná hodnota „%1“ přepínače --%2: %3</source>
        <translation>Invalid value “%1” of the option --%2: %3</translation>
    </message>
    <message>
        <source>Vypíše dobu běhu podle historie a současného běhu; nic nezapisuje a nepotřebuje obrazovku.</source>
        <translation>Prints the run time from the history and the current run; writes nothing and needs no display.</translation>
    </message>
    <message>
        <source>U --report: řádek za den (day, výchozí), za měsíc (month) nebo za běh (run).</source>
        <translation>With --report: a row per day (day, the default), per month (month) or per run (run).</translation>
    </message>
    <message>
        <source>U --report: od data RRRR-MM-DD, nebo today, yesterday, this-month, last-month.</source>
        <translation>With --report: from the date YYYY-MM-DD, or today, yesterday, this-month, last-month.</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>date</translation>
    </message>
    <message>
        <source>U --report: do data (včetně), zadaného jako u --from.</source>
        <translation>With --report: up to the date (included), given as for --from.</translation>
    </message>
    <message>
        <source>U --report a --status: tabulka pro lidi (text, výchozí), csv nebo json.</source>
        <translation>With --report and --status: a table for people (text, the default), csv or json.</translation>
    </message>
    <message>
        <source>U --report se sdílenou složkou: všechny počítače (all) nebo jen ten jmenovaný.</source>
        <translation>With --report and a shared folder: every computer (all) or only the one named.</translation>
    </message>
    <message>
        <source>all|jméno</source>
        <translation>all|name</translation>
    </message>
    <message>
        <source>Vypíše stav běžícího programu: dnešní a celkovou dobu běhu, budík a časovač vypnutí.</source>
        <translation>Prints the running program&apos;s state: today&apos;s and the total run time, the alarm and the shutdown timer.</translation>
    </message>
    <message>
        <source>Nastaví budík běžícího programu na daný čas.</source>
        <translation>Sets the running program&apos;s alarm to the given time.</translation>
    </message>
    <message>
        <source>Nastaví budík běžícího programu za danou dobu (25m, 1h30m, 90s).</source>
        <translation>Sets the running program&apos;s alarm to ring after the given time (25m, 1h30m, 90s).</translation>
    </message>
    <message>
        <source>doba</source>
        <translation>duration</translation>
    </message>
    <message>
        <source>Nastaví časovač vypnutí běžícího programu na daný čas.</source>
        <translation>Sets the running program&apos;s shutdown timer to the given time.</translation>
    </message>
    <message>
        <source>Nastaví časovač vypnutí běžícího programu za danou dobu.</source>
        <translation>Sets the running program&apos;s shutdown timer to end after the given time.</translation>
    </message>
    <message>
        <source>U --shutdown-at a --shutdown-in: vypnout (poweroff, výchozí), restartovat (reboot) nebo odhlásit (logout).</source>
        <translation>With --shutdown-at and --shutdown-in: power off (poweroff, the default), restart (reboot) or log out (logout).</translation>
    </message>
    <message>
        <source>Zruší budík (alarm) nebo časovač vypnutí (shutdown) běžícího programu.</source>
        <translation>Cancels the running program&apos;s alarm (alarm) or shutdown timer (shutdown).</translation>
    </message>
    <message>
        <source>Přepínač --%1 je zadán víckrát.</source>
        <translation>The option --%1 is given more than once.</translation>
    </message>
    <message>
        <source>Přepínače --%1 a --%2 nelze použít zároveň.</source>
        <translation>The options --%1 and --%2 cannot be used together.</translation>
    </message>
    <message>
        <source>Přepínač --%1 patří jen k %2.</source>
        <translation>The option --%1 goes only with %2.</translation>
    </message>
    <message>
        <source>očekává se text, csv nebo json.</source>
        <translation>expected text, csv or json.</translation>
    </message>
    <message>
        <source>očekává se text nebo json.</source>
        <translation>expected text or json.</translation>
    </message>
    <message>
        <source>očekává se day, month nebo run.</source>
        <translation>expected day, month or run.</translation>
    </message>
    <message>
        <source>očekává se datum RRRR-MM-DD, today, yesterday, this-month nebo last-month.</source>
        <translation>expected a date YYYY-MM-DD, today, yesterday, this-month or last-month.</translation>
    </message>
    <message>
        <source>Začátek období (--from %1) je po jeho konci (--to %2).</source>
        <translation>The start of the period (--from %1) is after its end (--to %2).</translation>
    </message>
    <message>
        <source>očekává se all nebo jméno počítače.</source>
        <translation>expected all or a computer&apos;s name.</translation>
    </message>
    <message>
        <source>očekává se alarm nebo shutdown.</source>
        <translation>expected alarm or shutdown.</translation>
    </message>
    <message>
        <source>očekává se doba jako 25m, 1h30m nebo 90s, od 1s do 23h59m59s.</source>
        <translation>expected a duration such as 25m, 1h30m or 90s, from 1s to 23h59m59s.</translation>
    </message>
    <message>
        <source>očekává se čas HH:MM nebo HH:MM:SS.</source>
        <translation>expected a time HH:MM or HH:MM:SS.</translation>
    </message>
    <message>
        <source>očekává se poweroff, reboot nebo logout.</source>
        <translation>expected poweroff, reboot or logout.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 neodpovídá.</source>
        <translation>The Tempik running on the data folder %1 does not answer.</translation>
    </message>
    <message>
        <source>Program Tempik, který běží nad složkou s daty %1, tento požadavek neumí vyřídit.</source>
        <translation>The Tempik running on the data folder %1 cannot carry out this request.</translation>
    </message>
    <message>
        <source>Nastaví sdílenou složku pro více počítačů (jako tlačítko v Nastavení); none sdílení zruší. Běžící program se řídí novým nastavením.</source>
        <translation>Sets the shared folder of all your computers (as the button on Settings does); none stops sharing. A running program follows.</translation>
    </message>
    <message>
        <source>složka|none</source>
        <translation>folder|none</translation>
    </message>
    <message>
        <source>očekává se složka nebo none.</source>
        <translation>a folder or none is expected.</translation>
    </message>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží a bez plochy ho nelze spustit.</source>
        <translation>No Tempik runs for the data folder %1, and none can be started without a desktop.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 se nepodařilo spustit.</source>
        <translation>Tempik could not be started for the data folder %1.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 byl spuštěn, ale požadavek zatím nepřijal; možná čeká na odpověď v okně.</source>
        <translation>Tempik was started for the data folder %1 but has not taken the request yet; it may be waiting for an answer in a window.</translation>
    </message>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží, a tak není co zrušit.</source>
        <translation>Tempik is not running for the data folder %1, so there is nothing to cancel.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Soubor %1 nelze najít, proto bude vytvořen nový.</source>
        <translation>The file %1 cannot be found, so a new one will be created.</translation>
    </message>
    <message>
        <source>Aby se program zaváděl automaticky po startu Windows, stiskněte tlačítko pro přidání do registru. Díky tomu vám pak bude program měřit celkovou dobu spuštění počítače. Automatické spouštění aplikace lze kdykoliv zrušit tlačítkem Odebrat z registru.</source>
        <translation>To have the program start automatically when you log in, press the button “Enable autostart”. The program will then measure how long your computer runs in total. You can turn the automatic start off at any time with the button “Disable autostart”.</translation>
    </message>
    <message>
        <source>Nelze najít soubor %1. Proto nedojde k jeho načtení do analogových hodin. Změňte tedy Skin u analogových hodin.</source>
        <translation>Cannot find the file %1. The analog clock cannot show it. Please choose another clock face.</translation>
    </message>
    <message>
        <source>Nelze najít soubor %1. Změňte tedy melodii pro alarm (v záložce alarm).</source>
        <translation>Cannot find the file %1. Please choose another alarm melody (on the Alarm tab).</translation>
    </message>
    <message>
        <source>%1 Program proto nelze spustit</source>
        <translation>%1 The program therefore cannot start</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Složka s daty programu %1 neexistuje.</source>
        <translation>The program&apos;s data folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Složku s daty programu %1 nelze použít. %2</source>
        <translation>The program&apos;s data folder %1 cannot be used. %2</translation>
    </message>
    <message>
        <source>%1 není složka.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Do složky s daty programu %1 nelze zapisovat. %2</source>
        <translation>The program&apos;s data folder %1 cannot be written to. %2</translation>
    </message>
    <message>
        <source>Složka %1 patří nainstalovanému programu a data uživatelů se v ní už neukládají.</source>
        <translation>The folder %1 belongs to the installed program, and users&apos; data are no longer kept there.</translation>
    </message>
    <message>
        <source>Do složky %1 nelze zapisovat.</source>
        <translation>The folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source> Soubory %1 proto byly zkopírovány do složky %2 a program od nynějška ukládá svá data tam. Původní soubory zůstaly beze změny.</source>
        <translation> The files %1 have therefore been copied to the folder %2, and from now on the program keeps its data there. The original files are unchanged.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Varování</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Potvrzení</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>GrafWindowLoader</name>
    <message>
        <source>Graf doby běhu nelze otevřít: modul s grafem %1 nelze načíst (%2)</source>
        <translation>Cannot open the run time chart: the chart module %1 cannot be loaded (%2)</translation>
    </message>
</context>
<context>
    <name>LogindSession</name>
    <message>
        <source>Není spojení se systémovou sběrnicí</source>
        <translation>Not connected to the system bus</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>není k dispozici žádný zvukový výstup</source>
        <translation>no sound output is available</translation>
    </message>
    <message>
        <source>soubor není zvukový záznam, který program umí přehrát</source>
        <translation>the file is not a recording the program can play</translation>
    </message>
    <message>
        <source>soubor nelze přečíst</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>soubor nelze otevřít</source>
        <translation>the file cannot be opened</translation>
    </message>
    <message>
        <source>GStreamer nemá prvek playbin (chybí gstreamer1.0-plugins-base)</source>
        <translation>GStreamer has no playbin element (gstreamer1.0-plugins-base is missing)</translation>
    </message>
    <message>
        <source>zvukový výstup „%1“ nelze vytvořit (%2)</source>
        <translation>the sound output “%1” cannot be created (%2)</translation>
    </message>
    <message>
        <source>Melodii %1 nelze přehrát: %2</source>
        <translation>The melody %1 cannot be played: %2</translation>
    </message>
    <message>
        <source>není zadán žádný soubor</source>
        <translation>no file is given</translation>
    </message>
    <message>
        <source>soubor nebyl nalezen</source>
        <translation>the file was not found</translation>
    </message>
    <message>
        <source>na místě souboru je složka</source>
        <translation>the path is a folder, not a file</translation>
    </message>
    <message>
        <source>otevření souboru trvá příliš dlouho</source>
        <translation>opening the file takes too long</translation>
    </message>
    <message>
        <source>soubor neobsahuje zvuk</source>
        <translation>the file contains no audio</translation>
    </message>
    <message>
        <source>Melodii %1 nelze přehrát: modul pro přehrávání zvuku %2 nelze načíst (%3)</source>
        <translation>The melody %1 cannot be played: the sound module %2 cannot be loaded (%3)</translation>
    </message>
</context>
<context>
    <name>MessageTexts</name>
    <message>
        <source>Na disku není dost místa.</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>Byla překročena kvóta místa na disku.</source>
        <translation>The disk quota has been exceeded.</translation>
    </message>
    <message>
        <source>Souborový systém je určen jen pro čtení.</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>Přístup odepřen.</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>Na místě souboru je složka.</source>
        <translation>The path is a folder, not a file.</translation>
    </message>
    <message>
        <source>Soubor nebo složka neexistuje.</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>Část cesty není složka.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Cesta k souboru je příliš dlouhá.</source>
        <translation>The path of the file is too long.</translation>
    </message>
    <message>
        <source>Cesta obsahuje příliš mnoho symbolických odkazů.</source>
        <translation>The path contains too many symbolic links.</translation>
    </message>
    <message>
        <source>Chyba vstupu/výstupu (disk může být poškozený).</source>
        <translation>Input/output error (the disk may be damaged).</translation>
    </message>
    <message>
        <source>Je otevřeno příliš mnoho souborů.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Nedostatek paměti.</source>
        <translation>Out of memory.</translation>
    </message>
    <message>
        <source>Soubor je používán.</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <source>Soubor je příliš velký.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>Zařízení se souborem není dostupné.</source>
        <translation>The device of the file is not available.</translation>
    </message>
    <message>
        <source>Soubor nelze přesunout na jiný disk.</source>
        <translation>The file cannot be moved to another disk.</translation>
    </message>
    <message>
        <source>Síťový soubor už není dostupný.</source>
        <translation>The network file is no longer available.</translation>
    </message>
    <message>
        <source>Systémová chyba č. %1.</source>
        <translation>System error %1.</translation>
    </message>
    <message>
        <source>… (celkem %1 znaků)</source>
        <translation>… (%1 characters in total)</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze otevřít.</source>
        <translation>Cannot open the file “%1”.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze vytvořit.</source>
        <translation>Cannot create the file “%1”.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>modul nemá rozhraní %1</source>
        <translation>the module has no interface %1</translation>
    </message>
</context>
<context>
    <name>MonthCalendarWidget</name>
    <message>
        <source>Kalendář</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Předchozí měsíc</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Následující měsíc</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Year</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Obrázek JPEG nelze načíst: %1</source>
        <translation>The JPEG picture cannot be loaded: %1</translation>
    </message>
    <message>
        <source>Soubor %1 není platný obrázek</source>
        <translation>The file %1 is not a valid picture</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze otevřít. %2</source>
        <translation>Cannot open the file “%1”. %2</translation>
    </message>
    <message>
        <source>Neznámá přípona souboru s obrázkem (.%1)</source>
        <translation>Unknown picture file extension (.%1)</translation>
    </message>
</context>
<context>
    <name>RunFacts</name>
    <message>
        <source>ukončen uživatelem</source>
        <translation>closed by the user</translation>
    </message>
    <message>
        <source>ukončen se systémem</source>
        <translation>ended with the system</translation>
    </message>
    <message>
        <source>obnoven po pádu nebo výpadku napájení</source>
        <translation>recovered after a crash or a power loss</translation>
    </message>
    <message>
        <source>běží</source>
        <translation>running</translation>
    </message>
    <message>
        <source>%1 ||| spánek neznámý</source>
        <translation>%1 ||| asleep unknown</translation>
    </message>
    <message>
        <source>%1 ||| spánek %2</source>
        <translation>%1 ||| asleep %2</translation>
    </message>
    <message>
        <source>%1 ||| spánek %2 ||| %3</source>
        <translation>%1 ||| asleep %2 ||| %3</translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message>
        <source>Minulý běh programu neskončil řádně (byl násilně ukončen nebo došlo k výpadku napájení). Běh od %1 do %2 (%3) byl obnoven, připočten k celkové době a zapsán do historie.</source>
        <translation>The program&apos;s last run did not end properly (it was killed or the power failed). The run from %1 to %2 (%3) has been recovered, added to the total time and written to the history.</translation>
    </message>
    <message>
        <source>Soubor %1 se záznamem minulého běhu je poškozený: „%2“. Minulý běh proto nelze obnovit; soubor byl odstraněn.</source>
        <translation>The file %1 with the record of the last run is damaged: “%2”. The last run therefore cannot be recovered; the file has been removed.</translation>
    </message>
    <message>
        <source> Celková doba se proto obnoví z posledního záznamu historie: %1.</source>
        <translation> The total time is therefore restored from the last history entry: %1.</translation>
    </message>
    <message>
        <source> Celková doba se proto bude počítat od nuly.</source>
        <translation> The total time will therefore be counted from zero.</translation>
    </message>
    <message>
        <source>Soubor %1 chyběl, proto byl vytvořen nový.</source>
        <translation>The file %1 was missing, so a new one has been created.</translation>
    </message>
    <message>
        <source>V souboru %1 chybí 3. řádek s celkovou dobou běhu.</source>
        <translation>The file %1 lacks its 3rd line with the total run time.</translation>
    </message>
    <message>
        <source>Soubor %1 má na 3. řádku místo celkové doby běhu text „%2“.</source>
        <translation>The file %1 has the text “%2” on its 3rd line instead of the total run time.</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Soubor %1 s právě probíhajícím během je poškozený; tento běh v přehledu chybí.</source>
        <translation>The file %1 with the current run is damaged; that run is missing from the report.</translation>
    </message>
    <message>
        <source>bez sdílené složky má přehled jen tento počítač, %1.</source>
        <translation>without a shared folder the report has only this computer, %1.</translation>
    </message>
    <message>
        <source>Řádky souboru %1, které nejsou záznamem běhu a byly přeskočeny: %2.</source>
        <translation>Lines of the file %1 that are no run record and were skipped: %2.</translation>
    </message>
    <message>
        <source>vypnutý</source>
        <translation>off</translation>
    </message>
    <message>
        <source>zazvoní %1</source>
        <translation>rings %1</translation>
    </message>
    <message>
        <source>restartuje počítač %1</source>
        <translation>restarts the computer %1</translation>
    </message>
    <message>
        <source>odhlásí uživatele %1</source>
        <translation>logs out the user %1</translation>
    </message>
    <message>
        <source>vypne počítač %1</source>
        <translation>powers the computer off %1</translation>
    </message>
    <message>
        <source>Program běží od:</source>
        <translation>The program runs since:</translation>
    </message>
    <message>
        <source>Doba po kterou dnes běží program:</source>
        <translation>Program run time today:</translation>
    </message>
    <message>
        <source>Celková doba naměřená programem:</source>
        <translation>Total time measured:</translation>
    </message>
    <message>
        <source>Budík:</source>
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>Časovač vypnutí:</source>
        <translation>Shutdown timer:</translation>
    </message>
    <message>
        <source>Za zvolené období historie žádný běh nemá.</source>
        <translation>The history has no run in the chosen period.</translation>
    </message>
    <message>
        <source>ukončen</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>se systémem</source>
        <translation>with the system</translation>
    </message>
    <message>
        <source>obnoven</source>
        <translation>recovered</translation>
    </message>
    <message>
        <source>běží</source>
        <translation>running</translation>
    </message>
    <message>
        <source>neznámo</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Měsíc</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>První start</source>
        <translation>First start</translation>
    </message>
    <message>
        <source>Poslední konec</source>
        <translation>Last end</translation>
    </message>
    <message>
        <source>Doba běhu</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>Mimo spánek</source>
        <translation>Awake</translation>
    </message>
    <message>
        <source>Ve spánku</source>
        <translation>Asleep</translation>
    </message>
    <message>
        <source>Běhů</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Ukončení</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>? neznámo: běhy z doby, kdy program čas ve spánku nezaznamenával.</source>
        <translation>? unknown: runs from before the program recorded the time asleep.</translation>
    </message>
    <message>
        <source>Řádky a soubory ostatních počítačů ve sdílené složce %1, které nešly přečíst a byly přeskočeny: %2.</source>
        <translation>Lines and files of the other computers in the shared folder %1 that could not be read and were skipped: %2.</translation>
    </message>
    <message>
        <source>takový počítač ve sdílené složce %1 není; jsou tam: %2.</source>
        <translation>the shared folder %1 has no such computer; it has: %2.</translation>
    </message>
</context>
<context>
    <name>SavedTimes</name>
    <message>
        <source>Čas &quot;%1&quot; není platný čas stopek (HH:MM:SS,T).</source>
        <translation>The time “%1” is not a valid stopwatch time (HH:MM:SS,T).</translation>
    </message>
</context>
<context>
    <name>SavedTimesList</name>
    <message>
        <source>Opravdu si přejete vymazat celý seznam?</source>
        <translation>Do you really want to clear the whole list?</translation>
    </message>
</context>
<context>
    <name>ScheduledAction</name>
    <message>
        <source>Zapnout časovač</source>
        <translation>Start timer</translation>
    </message>
    <message>
        <source>Zrušit časovač</source>
        <translation>Cancel timer</translation>
    </message>
    <message>
        <source>Tento čas už uplynul.</source>
        <translation>This time has already passed.</translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>Sdílená složka %1 není dostupná: chybí, nebo není připojená.</source>
        <translation>The shared folder %1 is not available: it is missing or not mounted.</translation>
    </message>
    <message>
        <source>Složka %1 je symbolický odkaz; Tempik z ní nečte a nezapisuje do ní.</source>
        <translation>The folder %1 is a symbolic link; Tempik neither reads it nor writes to it.</translation>
    </message>
    <message>
        <source>Do sdílené složky %1 nelze zapisovat: složku %2 nelze vytvořit.</source>
        <translation>Cannot write to the shared folder %1: the folder %2 cannot be created.</translation>
    </message>
    <message>
        <source>Sdílená složka %1 musí být zadána celou cestou.</source>
        <translation>The shared folder %1 must be given as a full path.</translation>
    </message>
    <message>
        <source>Složka %1 neexistuje.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 není složka.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Do sdílené složky %1 nelze zapisovat: %2</source>
        <translation>Cannot write to the shared folder %1: %2</translation>
    </message>
</context>
<context>
    <name>ShutdownWarning</name>
    <message>
        <source>Počítač se za %1 s restartuje.</source>
        <translation>The computer will restart in %1 s.</translation>
    </message>
    <message>
        <source>Za %1 s budete odhlášeni.</source>
        <translation>You will be logged out in %1 s.</translation>
    </message>
    <message>
        <source>Počítač se za %1 s vypne.</source>
        <translation>The computer will power off in %1 s.</translation>
    </message>
    <message>
        <source>Vypnutí zdržuje: </source>
        <translation>Shutdown is delayed by: </translation>
    </message>
    <message>
        <source>Počítač se nepodařilo vypnout.</source>
        <translation>The computer could not be shut down.</translation>
    </message>
    <message>
        <source>Počítač se nepodařilo restartovat.</source>
        <translation>The computer could not be restarted.</translation>
    </message>
    <message>
        <source>Nepodařilo se odhlásit uživatele.</source>
        <translation>The user could not be logged out.</translation>
    </message>
    <message>
        <source>
Systém požadavek odmítl nebo není dostupný.
</source>
        <translation>
The system refused the request or is not available.
</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Uložení doby běhu počítače před uspáním</source>
        <translation>Saving the computer&apos;s run time before it sleeps</translation>
    </message>
</context>
<context>
    <name>TempikSession</name>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Údaj byl přidán do registru</source>
        <translation>Autostart has been enabled</translation>
    </message>
    <message>
        <source>Údaj byl odebrán z registru</source>
        <translation>Autostart has been disabled</translation>
    </message>
</context>
<context>
    <name>TfrmGraf</name>
    <message>
        <source>Graf doby běhu</source>
        <translation>Run time chart</translation>
    </message>
    <message>
        <source>&amp;Období:</source>
        <translation>&amp;Period:</translation>
    </message>
    <message>
        <source>Posledních 7 dní</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Posledních 30 dní</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Posledních 12 měsíců</source>
        <translation>Last 12 months</translation>
    </message>
    <message>
        <source>Celá historie</source>
        <translation>All history</translation>
    </message>
    <message>
        <source>&amp;Uložit CSV…</source>
        <translation>&amp;Save CSV…</translation>
    </message>
    <message>
        <source>Uloží dny zvoleného období jako tabulku pro tabulkový procesor</source>
        <translation>Save the days of the chosen period as a table for a spreadsheet</translation>
    </message>
    <message>
        <source>Pohledy na historii</source>
        <translation>History views</translation>
    </message>
    <message>
        <source>Časová osa běhů po dnech</source>
        <translation>Timeline of runs by day</translation>
    </message>
    <message>
        <source>Každý den je jeden řádek od 0 do 24 hodin. Časy běhů obsahuje záložka Tabulka dní.</source>
        <translation>Each day is one row from 0 to 24 hours. The Table of days tab lists the times of the runs.</translation>
    </message>
    <message>
        <source>Časová osa</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Graf hodin běhu</source>
        <translation>Chart of hours run</translation>
    </message>
    <message>
        <source>Graf hodin</source>
        <translation>Hours chart</translation>
    </message>
    <message>
        <source>Tabulka dní</source>
        <translation>Table of days</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Doba běhu</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>Běhy</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Součty za období</source>
        <translation>Totals for the period</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Dnů s během</source>
        <translation>Days with a run</translation>
    </message>
    <message>
        <source>Průměr na den s během</source>
        <translation>Average per day with a run</translation>
    </message>
    <message>
        <source>Nejdelší běh</source>
        <translation>Longest run</translation>
    </message>
    <message>
        <source>Den s nejdelší dobou</source>
        <translation>Day with the most time</translation>
    </message>
    <message>
        <source>Vynechané řádky historie, které nejsou záznamem běhu: %1</source>
        <translation>History lines skipped because they are not run records: %1</translation>
    </message>
    <message>
        <source>%1 – %2 (sloupec = %3)</source>
        <translation>%1 – %2 (bar = %3)</translation>
    </message>
    <message>
        <source>měsíc</source>
        <translation>month</translation>
    </message>
    <message>
        <source>den</source>
        <translation>day</translation>
    </message>
    <message>
        <source>%1
od %2 %3</source>
        <translation>%1
from %2 %3</translation>
    </message>
    <message>
        <source>Uložit CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>Soubory CSV (*.csv)|*.csv</source>
        <translation>CSV files (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Vzhůru</source>
        <translation>Awake</translation>
    </message>
    <message>
        <source>Spánek</source>
        <translation>Asleep</translation>
    </message>
    <message>
        <source>Nerozlišeno (běhy z doby, kdy se spánek nezaznamenával)</source>
        <translation>Not split (runs from before sleep was recorded)</translation>
    </message>
    <message>
        <source>Sloupce jsou hodiny běhu za den, u dlouhých období za měsíc, dole doba, kdy byl počítač vzhůru, nad ní doba spánku. Stejná čísla obsahuje záložka Tabulka dní.</source>
        <translation>The bars are the hours run per day, for long periods per month: below the time the computer was awake, above it the time asleep. The Table of days tab holds the same numbers.</translation>
    </message>
    <message>
        <source>%1: vzhůru %2, spánek %3</source>
        <translation>%1: awake %2, asleep %3</translation>
    </message>
    <message>
        <source>, nerozlišeno %1</source>
        <translation>, not split %1</translation>
    </message>
    <message>
        <source>Nerozlišeno</source>
        <translation>Not split</translation>
    </message>
    <message>
        <source>Ukončení běhů</source>
        <translation>How runs ended</translation>
    </message>
    <message>
        <source>Běhů ukončených uživatelem</source>
        <translation>Runs closed by the user</translation>
    </message>
    <message>
        <source>Běhů ukončených se systémem</source>
        <translation>Runs ended with the system</translation>
    </message>
    <message>
        <source>Běhů obnovených po pádu nebo výpadku napájení</source>
        <translation>Runs recovered after a crash or a power loss</translation>
    </message>
    <message>
        <source>Běhů s neznámým ukončením</source>
        <translation>Runs with an unknown end</translation>
    </message>
    <message>
        <source>%1× %2</source>
        <translation>%1× %2</translation>
    </message>
    <message>
        <source>%1× neznámo</source>
        <translation>%1× unknown</translation>
    </message>
    <message>
        <source>&amp;Počítače:</source>
        <translation>&amp;Computers:</translation>
    </message>
    <message>
        <source>Tento počítač</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>Všechny počítače</source>
        <translation>All computers</translation>
    </message>
    <message>
        <source>Podle počítačů</source>
        <translation>By computer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sloupce jsou hodiny běhu za den, u dlouhých období za měsíc, rozdělené podle počítačů, každý svou barvou podle legendy. Stejná čísla obsahuje záložka Tabulka dní.</source>
        <translation>The bars are the hours run per day, for long periods per month, split by computer, each in its color as the legend shows. The Table of days tab holds the same numbers.</translation>
    </message>
</context>
<context>
    <name>TfrmHlavni</name>
    <message>
        <source>Nastal čas alarmu</source>
        <translation>Alarm time reached</translation>
    </message>
    <message>
        <source>Pokud program uzavřete, tak přijdete o možnost sledovat dobu po kterou program běží. Opravdu si tedy přejete program ukončit?</source>
        <translation>If you quit the program, it can no longer track how long it runs. Do you really want to quit?</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bitmaps (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Soubory pro alarm|*.mp3; *.mid; *.wav|MP3|*.mp3|WAV|*.wav|MIDI|*.mid</source>
        <translation>Alarm sounds|*.mp3; *.mid; *.wav|MP3|*.mp3|WAV|*.wav|MIDI|*.mid</translation>
    </message>
    <message>
        <source>Záložky</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Hodiny</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Stopky</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Vypínač PC</source>
        <translation>Shutdown</translation>
    </message>
    <message>
        <source>Historie spuštění programu</source>
        <translation>Run history</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Doba po kterou dnes běží program:</source>
        <translation>Program run time today:</translation>
    </message>
    <message>
        <source>Celková doba naměřená programem:</source>
        <translation>Total time measured:</translation>
    </message>
    <message>
        <source>dny:hod:min:sek</source>
        <translation>days:hrs:min:sec</translation>
    </message>
    <message>
        <source>Skiny</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>Skiny – vybrat vzhled hodin…</source>
        <translation>Skins – choose the clock face…</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Otevře okno pro uložení času</source>
        <translation>Open a window to save the time</translation>
    </message>
    <message>
        <source>Uložit čas…</source>
        <translation>Save time…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Uložené časy</source>
        <translation>Saved times</translation>
    </message>
    <message>
        <source>Upravit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Otevře okno pro úpravu dané položky</source>
        <translation>Edit the selected entry in a window</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Smaže vybranou položku</source>
        <translation>Delete the selected entry</translation>
    </message>
    <message>
        <source>Smazat vše</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Vymaže celý seznam</source>
        <translation>Clear the whole list</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Načíst do stopek</source>
        <translation>Use in stopwatch</translation>
    </message>
    <message>
        <source>Vyberte způsob zapnutí alarmu: </source>
        <translation>Choose how the alarm is triggered: </translation>
    </message>
    <message>
        <source>Zapnout v zadaný čas</source>
        <translation>At a set time</translation>
    </message>
    <message>
        <source>Zapnout pomocí časovače</source>
        <translation>After a countdown</translation>
    </message>
    <message>
        <source>Při spuštění alarmu použít melodii</source>
        <translation>Play a melody with the alarm</translation>
    </message>
    <message>
        <source>Změnit melodii</source>
        <translation>Change melody</translation>
    </message>
    <message>
        <source>Datum alarmu</source>
        <translation>Alarm date</translation>
    </message>
    <message>
        <source>Zapnout časovač</source>
        <translation>Start timer</translation>
    </message>
    <message>
        <source>Čas alarmu</source>
        <translation>Alarm time</translation>
    </message>
    <message>
        <source>Melodie:</source>
        <translation>Melody:</translation>
    </message>
    <message>
        <source>Do spuštění alarmu zbývá:</source>
        <translation>Time left to the alarm:</translation>
    </message>
    <message>
        <source>Datum vypnutí</source>
        <translation>Shutdown date</translation>
    </message>
    <message>
        <source>Vyberte způsob vypnutí</source>
        <translation>Choose when to shut down</translation>
    </message>
    <message>
        <source>Vypnout v zadaný čas</source>
        <translation>At a set time</translation>
    </message>
    <message>
        <source>Vypnout pomocí časovače</source>
        <translation>After a countdown</translation>
    </message>
    <message>
        <source>Jištěné vypnutí</source>
        <translation>Forced shutdown</translation>
    </message>
    <message>
        <source>U některých systémů Windows nemusí dojít k úspěšnému vypnutí PC. Proto pokud se tak stane, zatrhněte toto políčko a PC by se měl už určitě vypnout.</source>
        <translation>On some systems the computer may not shut down properly. If that happens, tick this box to force the shutdown.</translation>
    </message>
    <message>
        <source>Čas vypnutí</source>
        <translation>Shutdown time</translation>
    </message>
    <message>
        <source>Vypnout</source>
        <translation>Shut down</translation>
    </message>
    <message>
        <source>Restartovat</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Odhlásit se</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Co provést</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Do vypnutí počítače zbývá:</source>
        <translation>Time left to shutdown:</translation>
    </message>
    <message>
        <source>- použijte jen v případě, když normální vypínání nefunguje</source>
        <translation>- use only if the normal shutdown does not work</translation>
    </message>
    <message>
        <source>Spuštěno                         Ukončeno                         Naměřeno (celkem / za den)</source>
        <translation>Started                             Ended                              Measured (total / day)</translation>
    </message>
    <message>
        <source>Spouštění programu při startu Windows</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>Přidat do registru</source>
        <translation>Enable autostart</translation>
    </message>
    <message>
        <source>Přidá odkaz do registru tak, že se program bude spouštět sám při</source>
        <translation>Adds an entry to the desktop&apos;s autostart, so that the program</translation>
    </message>
    <message>
        <source>startu Windows</source>
        <translation>starts by itself at every login</translation>
    </message>
    <message>
        <source>Odebrat z registru</source>
        <translation>Disable autostart</translation>
    </message>
    <message>
        <source>Pokud jste přidali do registru odkaz na tento program, tak tímto tlačítkem jej opět odeberete</source>
        <translation>If you enabled autostart for this program, this button turns it off again</translation>
    </message>
    <message>
        <source>Odebere odkaz tohoto programu z registru systému Windows</source>
        <translation>Removes this program&apos;s entry from the desktop&apos;s autostart</translation>
    </message>
    <message>
        <source>Uzavírání aplikace</source>
        <translation>Closing the window</translation>
    </message>
    <message>
        <source>Při zavření (pomocí křížku vpravo nahoře) aplikaci minimalizovat</source>
        <translation>Minimize to the tray instead of quitting when the window is closed</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Graf doby běhu…</source>
        <translation>&amp;Run time chart…</translation>
    </message>
    <message>
        <source>&amp;Minimalizovat</source>
        <translation>&amp;Minimize</translation>
    </message>
    <message>
        <source>&amp;Ukončit program</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Nápověda k programu</source>
        <translation>&amp;Tempik Help</translation>
    </message>
    <message>
        <source>&amp;O aplikaci...</source>
        <translation>&amp;About Tempik…</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Zrušit vypnutí</source>
        <translation>Cancel shutdown</translation>
    </message>
    <message>
        <source>Ukončit program</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sdílení mezi počítači</source>
        <translation>Sharing between computers</translation>
    </message>
    <message>
        <source>Sdílená složka pro více počítačů…</source>
        <translation>Shared folder for several computers…</translation>
    </message>
    <message>
        <source>Zvolí složku, kterou synchronizujete mezi svými počítači (Syncthing, Nextcloud, síťový disk)</source>
        <translation>Chooses a folder that you sync between your computers (Syncthing, Nextcloud, a network drive)</translation>
    </message>
    <message>
        <source>Nesdílet</source>
        <translation>Stop sharing</translation>
    </message>
    <message>
        <source>Přestane zapisovat do sdílené složky a číst z ní</source>
        <translation>Stops writing to the shared folder and reading from it</translation>
    </message>
    <message>
        <source>&amp;Název počítače:</source>
        <translation>Computer &amp;name:</translation>
    </message>
    <message>
        <source>Název počítače</source>
        <translation>Computer name</translation>
    </message>
    <message>
        <source>Sdílená složka pro více počítačů</source>
        <translation>Shared folder for several computers</translation>
    </message>
    <message>
        <source>Nesdílí se</source>
        <translation>Not shared</translation>
    </message>
    <message>
        <source>Z toho počítač spal:</source>
        <translation>Of which the computer slept:</translation>
    </message>
    <message>
        <source>Navíc počítač spal:</source>
        <translation>The computer also slept:</translation>
    </message>
    <message>
        <source>Doba běhu</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>Počítat i dobu spánku</source>
        <translation>Count the time asleep as running</translation>
    </message>
</context>
<context>
    <name>TfrmOAplikaci</name>
    <message>
        <source>O aplikaci  Tempik 2.1</source>
        <translation>About Tempik 2.1</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Tempik 2.1  -  Kvarton 2.1
Autor: tým Tempik
Verze 2.1 pro Linux
E-mail:  tym@tempik.example
WWW:  </source>
        <translation>Tempik 2.1  -  Kvarton 2.1
Author: the Tempik team
Version 2.1 for Linux
E-mail:  tym@tempik.example
Web:  </translation>
    </message>
    <message>
        <source>
Datum: 18.9.2005</source>
        <translation>
Date: 2005-09-18</translation>
    </message>
    <message>
        <source>Více informací se dozvíte v nápovědě,</source>
        <translation>You will find more in the help,</translation>
    </message>
    <message>
        <source>nebo na WWW stránkách autora:</source>
        <translation>or on the author&apos;s website:</translation>
    </message>
    <message>
        <source>Otevře WWW stránky autora v prohlížeči</source>
        <translation>Opens the author&apos;s website in the browser</translation>
    </message>
</context>
<context>
    <name>TfrmStopky</name>
    <message>
        <source>Stopky</source>
        <translation>Stopwatch</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Poznámky:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Sem si můžete vložit libovolnou poznámku (např. co jste měřili)</source>
        <translation>Here you can enter any note (e.g. what you were timing)</translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source> (běží)</source>
        <translation> (running)</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>Tempik 2.1; dnes program běží: </source>
        <extracomment>tray tip, followed by the run time &quot;000 : 00 : 00 : 00&quot;; the whole tip fits 63 characters</extracomment>
        <translation>Tempik 2.1; run time today: </translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 d %2</source>
        <translation>%1 d %2</translation>
    </message>
    <message>
        <source>%1, spánek %2</source>
        <extracomment>tray tip: the run&apos;s tip, then the time asleep as hours:minutes (&quot;2:05&quot;); the whole tip fits 63 characters</extracomment>
        <translation>%1, asleep %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Program Tempik už běží nad složkou s daty %1, ale neodpovídá. Tento druhý start proto končí, aby se data nepřepsala.</source>
        <translation>Tempik is already running for the data folder %1 but does not respond. This second instance therefore quits, so that the data are not overwritten.</translation>
    </message>
</context>
</TS>
