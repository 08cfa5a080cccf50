<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Cannot create the autostart folder %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží.</source>
        <translation>No Tempik runs on the data folder %1.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 neskončil.</source>
        <translation>The Tempik running on the data folder %1 has not ended.</translation>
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
        <translation>Shows the window of the Tempik running on this data folder; when none runs, starts it with its window open.</translation>
    </message>
    <message>
        <source>Ukončí program, který běží nad touto složkou s daty (s uložením jeho dat), a počká, až skončí.</source>
        <translation>Ends the Tempik running on this data folder (saving its data) and waits until it has ended.</translation>
    </message>
    <message>
        <source>Hodiny, stopky, budík, časovač vypnutí a měřič doby běhu počítače v oznamovací oblasti panelu. Bez přepínačů se spustí skrytý v oznamovací oblasti.</source>
        <translation>Clock, stopwatch, alarm, shutdown timer and the computer&apos;s run-time meter in the panel&apos;s system tray. Without options it starts hidden in the system tray.</translation>
    </message>
    <message>
        <source>Neznámý argument „%1“.</source>
        <translation>Unknown argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Přepínače --show a --quit nelze použít zároveň.</source>
        <translation>The options --show and --quit cannot be used together.</translation>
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
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>LogindSession</name>
    <message>
        <source>Not connected to the system bus</source>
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
        <translation>the sound output &quot;%1&quot; cannot be created (%2)</translation>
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
        <translation>a folder stands in place of the file</translation>
    </message>
    <message>
        <source>otevření souboru trvá příliš dlouho</source>
        <translation>opening the file takes too long</translation>
    </message>
    <message>
        <source>soubor neobsahuje zvuk</source>
        <translation>the file holds no sound</translation>
    </message>
    <message>
        <source>Melodii %1 nelze přehrát: modul pro přehrávání zvuku %2 nelze načíst (%3)</source>
        <translation>The melody %1 cannot be played: the sound module %2 cannot be loaded (%3)</translation>
    </message>
    <message>
        <source>nevytvořil přehrávač</source>
        <translation>it made no player</translation>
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
        <translation>A folder stands in place of the file.</translation>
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
        <translation>The path holds too many symbolic links.</translation>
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
        <translation>… (%1 characters in all)</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Obrázek JPEG nelze načíst: %1</source>
        <translation>The JPEG picture cannot be loaded: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unknown picture file extension (.%1)</translation>
    </message>
    <message>
        <source>Soubor %1 není platný obrázek</source>
        <translation>The file %1 is not a valid picture</translation>
    </message>
</context>
<context>
    <name>SavedTimes</name>
    <message>
        <source>Čas &quot;%1&quot; není platný čas stopek (HH:MM:SS,T).</source>
        <translation>The time &quot;%1&quot; is not a valid stopwatch time (HH:MM:SS,T).</translation>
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
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Uložení doby běhu počítače před uspáním</source>
        <translation>Saving the computer&apos;s run time before it sleeps</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Program Tempik už běží nad složkou s daty %1, ale neodpovídá. Tento druhý start proto končí, aby se data nepřepsala.</source>
        <translation>Tempik already runs on the data folder %1 but does not answer. This second start therefore ends, so that the data are not overwritten.</translation>
    </message>
</context>
</TS>
