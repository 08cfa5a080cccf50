<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="cs">
<context>
    <name>AlarmMelody</name>
    <message>
        <source>Nelze najít soubor </source>
        <translation>Nepodarilo sa nájsť súbor </translation>
    </message>
    <message>
        <source>. Změňte tedy melodii pro alarm.</source>
        <translation>. Zvoľte preto inú melódiu budíka.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Nelze vytvořit klíč %1</source>
        <translation>Priečinok automatického spúšťania %1 nemožno vytvoriť</translation>
    </message>
</context>
<context>
    <name>ClockFaceView</name>
    <message>
        <source>Ukazuje %1</source>
        <translation>Ukazuje %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Vypíše tuto nápovědu a skončí.</source>
        <translation>Vypíše túto pomoc a skončí.</translation>
    </message>
    <message>
        <source>Vypíše verzi programu a skončí.</source>
        <translation>Vypíše verziu programu a skončí.</translation>
    </message>
    <message>
        <source>Ukáže okno programu, který běží nad touto složkou s daty; když žádný neběží, spustí ho s otevřeným oknem.</source>
        <translation>Zobrazí okno programu, ktorý beží pre tento priečinok s údajmi; ak žiadny nebeží, spustí ho s otvoreným oknom.</translation>
    </message>
    <message>
        <source>Ukončí program, který běží nad touto složkou s daty (s uložením jeho dat), a počká, až skončí.</source>
        <translation>Ukončí program, ktorý beží pre tento priečinok s údajmi (a uloží jeho údaje), a počká, kým skončí.</translation>
    </message>
    <message>
        <source>Hodiny, stopky, budík, časovač vypnutí a měřič doby běhu počítače v oznamovací oblasti panelu. Bez přepínačů se spustí skrytý v oznamovací oblasti.</source>
        <translation>Hodiny, stopky, budík, časovač vypnutia a merač doby behu počítača v oznamovacej oblasti panela. Bez prepínačov sa spustí skrytý v oznamovacej oblasti.</translation>
    </message>
    <message>
        <source>Neznámý argument „%1“.</source>
        <translation>Neznámy argument „%1“.</translation>
    </message>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží.</source>
        <translation>Pre priečinok s údajmi %1 nebeží žiadny Tempik.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 neskončil.</source>
        <translation>Tempik spustený pre priečinok s údajmi %1 sa neukončil.</translation>
    </message>
    <message>
        <source>Neplatná hodnota „%1“ přepínače --%2: %3</source>
        <translation>Neplatná hodnota „%1“ prepínača --%2: %3</translation>
    </message>
    <message>
        <source>Vypíše dobu běhu podle historie a současného běhu; nic nezapisuje a nepotřebuje obrazovku.</source>
        <translation>Vypíše dobu behu podľa histórie a aktuálneho behu; nič nezapisuje a nepotrebuje obrazovku.</translation>
    </message>
    <message>
        <source>U --report: řádek za den (day, výchozí), za měsíc (month) nebo za běh (run).</source>
        <translation>Pri --report: riadok za deň (day, predvolené), za mesiac (month) alebo za beh (run).</translation>
    </message>
    <message>
        <source>U --report: od data RRRR-MM-DD, nebo today, yesterday, this-month, last-month.</source>
        <translation>Pri --report: od dátumu RRRR-MM-DD alebo today, yesterday, this-month, last-month.</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>dátum</translation>
    </message>
    <message>
        <source>U --report: do data (včetně), zadaného jako u --from.</source>
        <translation>Pri --report: do dátumu (vrátane), zadaného ako pri --from.</translation>
    </message>
    <message>
        <source>U --report a --status: tabulka pro lidi (text, výchozí), csv nebo json.</source>
        <translation>Pri --report a --status: tabuľka na čítanie (text, predvolené), csv alebo json.</translation>
    </message>
    <message>
        <source>U --report se sdílenou složkou: všechny počítače (all) nebo jen ten jmenovaný.</source>
        <translation>Pri --report so zdieľaným priečinkom: všetky počítače (all) alebo iba zadaný počítač.</translation>
    </message>
    <message>
        <source>all|jméno</source>
        <translation>all|názov</translation>
    </message>
    <message>
        <source>Vypíše stav běžícího programu: dnešní a celkovou dobu běhu, budík a časovač vypnutí.</source>
        <translation>Vypíše stav bežiaceho programu: dnešnú a celkovú dobu behu, budík a časovač vypnutia.</translation>
    </message>
    <message>
        <source>Nastaví budík běžícího programu na daný čas.</source>
        <translation>Nastaví budík bežiaceho programu na zadaný čas.</translation>
    </message>
    <message>
        <source>Nastaví budík běžícího programu za danou dobu (25m, 1h30m, 90s).</source>
        <translation>Nastaví budík bežiaceho programu na zadanú dobu od teraz (25m, 1h30m, 90s).</translation>
    </message>
    <message>
        <source>doba</source>
        <translation>doba</translation>
    </message>
    <message>
        <source>Nastaví časovač vypnutí běžícího programu na daný čas.</source>
        <translation>Nastaví časovač vypnutia bežiaceho programu na zadaný čas.</translation>
    </message>
    <message>
        <source>Nastaví časovač vypnutí běžícího programu za danou dobu.</source>
        <translation>Nastaví časovač vypnutia bežiaceho programu na zadanú dobu od teraz.</translation>
    </message>
    <message>
        <source>U --shutdown-at a --shutdown-in: vypnout (poweroff, výchozí), restartovat (reboot) nebo odhlásit (logout).</source>
        <translation>Pri --shutdown-at a --shutdown-in: vypnúť (poweroff, predvolené), reštartovať (reboot) alebo odhlásiť (logout).</translation>
    </message>
    <message>
        <source>Zruší budík (alarm) nebo časovač vypnutí (shutdown) běžícího programu.</source>
        <translation>Zruší budík (alarm) alebo časovač vypnutia (shutdown) bežiaceho programu.</translation>
    </message>
    <message>
        <source>Přepínač --%1 je zadán víckrát.</source>
        <translation>Prepínač --%1 je zadaný viackrát.</translation>
    </message>
    <message>
        <source>Přepínače --%1 a --%2 nelze použít zároveň.</source>
        <translation>Prepínače --%1 a --%2 nemožno použiť súčasne.</translation>
    </message>
    <message>
        <source>Přepínač --%1 patří jen k %2.</source>
        <translation>Prepínač --%1 sa dá použiť iba s %2.</translation>
    </message>
    <message>
        <source>očekává se text, csv nebo json.</source>
        <translation>očakáva sa text, csv alebo json.</translation>
    </message>
    <message>
        <source>očekává se text nebo json.</source>
        <translation>očakáva sa text alebo json.</translation>
    </message>
    <message>
        <source>očekává se day, month nebo run.</source>
        <translation>očakáva sa day, month alebo run.</translation>
    </message>
    <message>
        <source>očekává se datum RRRR-MM-DD, today, yesterday, this-month nebo last-month.</source>
        <translation>očakáva sa dátum RRRR-MM-DD, today, yesterday, this-month alebo last-month.</translation>
    </message>
    <message>
        <source>Začátek období (--from %1) je po jeho konci (--to %2).</source>
        <translation>Začiatok obdobia (--from %1) je neskôr ako jeho koniec (--to %2).</translation>
    </message>
    <message>
        <source>očekává se all nebo jméno počítače.</source>
        <translation>očakáva sa all alebo názov počítača.</translation>
    </message>
    <message>
        <source>očekává se alarm nebo shutdown.</source>
        <translation>očakáva sa alarm (budík) alebo shutdown (časovač vypnutia).</translation>
    </message>
    <message>
        <source>očekává se doba jako 25m, 1h30m nebo 90s, od 1s do 23h59m59s.</source>
        <translation>očakáva sa doba ako 25m, 1h30m alebo 90s, od 1s do 23h59m59s.</translation>
    </message>
    <message>
        <source>očekává se čas HH:MM nebo HH:MM:SS.</source>
        <translation>očakáva sa čas HH:MM alebo HH:MM:SS.</translation>
    </message>
    <message>
        <source>očekává se poweroff, reboot nebo logout.</source>
        <translation>očakáva sa poweroff, reboot alebo logout.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 neodpovídá.</source>
        <translation>Tempik spustený pre priečinok s údajmi %1 neodpovedá.</translation>
    </message>
    <message>
        <source>Program Tempik, který běží nad složkou s daty %1, tento požadavek neumí vyřídit.</source>
        <translation>Tempik spustený pre priečinok s údajmi %1 túto požiadavku nedokáže vybaviť.</translation>
    </message>
    <message>
        <source>Nastaví sdílenou složku pro více počítačů (jako tlačítko v Nastavení); none sdílení zruší. Běžící program se řídí novým nastavením.</source>
        <translation>Nastaví zdieľaný priečinok pre viac počítačov (ako tlačidlo v Nastaveniach); none zdieľanie zruší. Bežiaci program sa nastavením riadi.</translation>
    </message>
    <message>
        <source>složka|none</source>
        <translation>priečinok|none</translation>
    </message>
    <message>
        <source>očekává se složka nebo none.</source>
        <translation>očakáva sa priečinok alebo none.</translation>
    </message>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží a bez plochy ho nelze spustit.</source>
        <translation>Pre priečinok s údajmi %1 nebeží žiadny Tempik a bez pracovnej plochy ho nemožno spustiť.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 se nepodařilo spustit.</source>
        <translation>Tempik pre priečinok s údajmi %1 sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 byl spuštěn, ale požadavek zatím nepřijal; možná čeká na odpověď v okně.</source>
        <translation>Tempik pre priečinok s údajmi %1 bol spustený, ale požiadavku zatiaľ neprijal; možno čaká na odpoveď v okne.</translation>
    </message>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží, a tak není co zrušit.</source>
        <translation>Pre priečinok s údajmi %1 nebeží žiadny Tempik, takže nie je čo zrušiť.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Soubor %1 nelze najít, proto bude vytvořen nový.</source>
        <translation>Súbor %1 sa nenašiel, preto sa vytvorí nový.</translation>
    </message>
    <message>
        <source>Aby se program zaváděl automaticky po startu Windows, stiskněte tlačítko pro přidání do registru. Díky tomu vám pak bude program měřit celkovou dobu spuštění počítače. Automatické spouštění aplikace lze kdykoliv zrušit tlačítkem Odebrat z registru.</source>
        <translation>Ak chcete, aby sa program spúšťal automaticky po prihlásení, stlačte tlačidlo „Povoliť“ na karte Nastavenia. Program vám potom bude merať celkovú dobu behu počítača. Automatické spúšťanie môžete kedykoľvek vypnúť tlačidlom „Zakázať“.</translation>
    </message>
    <message>
        <source>Nelze najít soubor %1. Proto nedojde k jeho načtení do analogových hodin. Změňte tedy Skin u analogových hodin.</source>
        <translation>Súbor %1 sa nenašiel, preto ho analógové hodiny nemôžu zobraziť. Zvoľte iný vzhľad hodín.</translation>
    </message>
    <message>
        <source>Nelze najít soubor %1. Změňte tedy melodii pro alarm (v záložce alarm).</source>
        <translation>Súbor %1 sa nenašiel. Zvoľte preto inú melódiu budíka (na karte Budík).</translation>
    </message>
    <message>
        <source>%1 Program proto nelze spustit</source>
        <translation>%1 Program preto nemožno spustiť</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Složka s daty programu %1 neexistuje.</source>
        <translation>Priečinok s údajmi programu %1 neexistuje.</translation>
    </message>
    <message>
        <source>Složku s daty programu %1 nelze použít. %2</source>
        <translation>Priečinok s údajmi programu %1 nemožno použiť. %2</translation>
    </message>
    <message>
        <source>%1 není složka.</source>
        <translation>%1 nie je priečinok.</translation>
    </message>
    <message>
        <source>Do složky s daty programu %1 nelze zapisovat. %2</source>
        <translation>Do priečinka s údajmi programu %1 nemožno zapisovať. %2</translation>
    </message>
    <message>
        <source>Složka %1 patří nainstalovanému programu a data uživatelů se v ní už neukládají.</source>
        <translation>Priečinok %1 patrí nainštalovanému programu a údaje používateľov sa v ňom už neukladajú.</translation>
    </message>
    <message>
        <source>Do složky %1 nelze zapisovat.</source>
        <translation>Do priečinka %1 nemožno zapisovať.</translation>
    </message>
    <message>
        <source> Soubory %1 proto byly zkopírovány do složky %2 a program od nynějška ukládá svá data tam. Původní soubory zůstaly beze změny.</source>
        <translation> Súbory %1 sa preto skopírovali do priečinka %2 a program odteraz ukladá svoje údaje tam. Pôvodné súbory zostali nezmenené.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Varování</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Potvrzení</source>
        <translation>Potvrdenie</translation>
    </message>
</context>
<context>
    <name>GrafWindowLoader</name>
    <message>
        <source>Graf doby běhu nelze otevřít: modul s grafem %1 nelze načíst (%2)</source>
        <translation>Graf doby behu nemožno otvoriť: modul grafu %1 sa nepodarilo načítať (%2)</translation>
    </message>
</context>
<context>
    <name>LogindSession</name>
    <message>
        <source>Není spojení se systémovou sběrnicí</source>
        <translation>Nie je spojenie so systémovou zbernicou</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>není k dispozici žádný zvukový výstup</source>
        <translation>nie je k dispozícii žiadny zvukový výstup</translation>
    </message>
    <message>
        <source>soubor není zvukový záznam, který program umí přehrát</source>
        <translation>súbor nie je zvukový záznam, ktorý program dokáže prehrať</translation>
    </message>
    <message>
        <source>soubor nelze přečíst</source>
        <translation>súbor nemožno prečítať</translation>
    </message>
    <message>
        <source>soubor nelze otevřít</source>
        <translation>súbor nemožno otvoriť</translation>
    </message>
    <message>
        <source>GStreamer nemá prvek playbin (chybí gstreamer1.0-plugins-base)</source>
        <translation>GStreamer nemá prvok playbin (chýba gstreamer1.0-plugins-base)</translation>
    </message>
    <message>
        <source>zvukový výstup „%1“ nelze vytvořit (%2)</source>
        <translation>zvukový výstup „%1“ nemožno vytvoriť (%2)</translation>
    </message>
    <message>
        <source>Melodii %1 nelze přehrát: %2</source>
        <translation>Melódiu %1 nemožno prehrať: %2</translation>
    </message>
    <message>
        <source>není zadán žádný soubor</source>
        <translation>nie je zadaný žiadny súbor</translation>
    </message>
    <message>
        <source>soubor nebyl nalezen</source>
        <translation>súbor sa nenašiel</translation>
    </message>
    <message>
        <source>na místě souboru je složka</source>
        <translation>namiesto súboru je tam priečinok</translation>
    </message>
    <message>
        <source>otevření souboru trvá příliš dlouho</source>
        <translation>otvorenie súboru trvá príliš dlho</translation>
    </message>
    <message>
        <source>soubor neobsahuje zvuk</source>
        <translation>súbor neobsahuje zvuk</translation>
    </message>
    <message>
        <source>Melodii %1 nelze přehrát: modul pro přehrávání zvuku %2 nelze načíst (%3)</source>
        <translation>Melódiu %1 nemožno prehrať: modul na prehrávanie zvuku %2 sa nepodarilo načítať (%3)</translation>
    </message>
</context>
<context>
    <name>MessageTexts</name>
    <message>
        <source>Na disku není dost místa.</source>
        <translation>Na disku nie je dosť miesta.</translation>
    </message>
    <message>
        <source>Byla překročena kvóta místa na disku.</source>
        <translation>Bola prekročená kvóta miesta na disku.</translation>
    </message>
    <message>
        <source>Souborový systém je určen jen pro čtení.</source>
        <translation>Systém súborov je len na čítanie.</translation>
    </message>
    <message>
        <source>Přístup odepřen.</source>
        <translation>Prístup zamietnutý.</translation>
    </message>
    <message>
        <source>Na místě souboru je složka.</source>
        <translation>Namiesto súboru je tam priečinok.</translation>
    </message>
    <message>
        <source>Soubor nebo složka neexistuje.</source>
        <translation>Súbor alebo priečinok neexistuje.</translation>
    </message>
    <message>
        <source>Část cesty není složka.</source>
        <translation>Časť cesty nie je priečinok.</translation>
    </message>
    <message>
        <source>Cesta k souboru je příliš dlouhá.</source>
        <translation>Cesta k súboru je príliš dlhá.</translation>
    </message>
    <message>
        <source>Cesta obsahuje příliš mnoho symbolických odkazů.</source>
        <translation>Cesta obsahuje príliš veľa symbolických odkazov.</translation>
    </message>
    <message>
        <source>Chyba vstupu/výstupu (disk může být poškozený).</source>
        <translation>Chyba vstupu/výstupu (disk môže byť poškodený).</translation>
    </message>
    <message>
        <source>Je otevřeno příliš mnoho souborů.</source>
        <translation>Je otvorených príliš veľa súborov.</translation>
    </message>
    <message>
        <source>Nedostatek paměti.</source>
        <translation>Nedostatok pamäte.</translation>
    </message>
    <message>
        <source>Soubor je používán.</source>
        <translation>Súbor sa práve používa.</translation>
    </message>
    <message>
        <source>Soubor je příliš velký.</source>
        <translation>Súbor je príliš veľký.</translation>
    </message>
    <message>
        <source>Zařízení se souborem není dostupné.</source>
        <translation>Zariadenie so súborom nie je dostupné.</translation>
    </message>
    <message>
        <source>Soubor nelze přesunout na jiný disk.</source>
        <translation>Súbor nemožno presunúť na iný disk.</translation>
    </message>
    <message>
        <source>Síťový soubor už není dostupný.</source>
        <translation>Sieťový súbor už nie je dostupný.</translation>
    </message>
    <message>
        <source>Systémová chyba č. %1.</source>
        <translation>Systémová chyba č. %1.</translation>
    </message>
    <message>
        <source>… (celkem %1 znaků)</source>
        <translation>… (spolu %1 znakov)</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze otevřít.</source>
        <translation>Súbor „%1“ nemožno otvoriť.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze vytvořit.</source>
        <translation>Súbor „%1“ nemožno vytvoriť.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>modul nemá rozhraní %1</source>
        <translation>modul nemá rozhranie %1</translation>
    </message>
</context>
<context>
    <name>MonthCalendarWidget</name>
    <message>
        <source>Kalendář</source>
        <translation>Kalendár</translation>
    </message>
    <message>
        <source>Předchozí měsíc</source>
        <translation>Predchádzajúci mesiac</translation>
    </message>
    <message>
        <source>Následující měsíc</source>
        <translation>Nasledujúci mesiac</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Rok</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Obrázek JPEG nelze načíst: %1</source>
        <translation>Obrázok JPEG nemožno načítať: %1</translation>
    </message>
    <message>
        <source>Soubor %1 není platný obrázek</source>
        <translation>Súbor %1 nie je platný obrázok</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze otevřít. %2</source>
        <translation>Súbor „%1“ nemožno otvoriť. %2</translation>
    </message>
    <message>
        <source>Neznámá přípona souboru s obrázkem (.%1)</source>
        <translation>Neznáma prípona obrázkového súboru (.%1)</translation>
    </message>
</context>
<context>
    <name>RunFacts</name>
    <message>
        <source>ukončen uživatelem</source>
        <translation>ukončený používateľom</translation>
    </message>
    <message>
        <source>ukončen se systémem</source>
        <translation>ukončený so systémom</translation>
    </message>
    <message>
        <source>obnoven po pádu nebo výpadku napájení</source>
        <translation>obnovený po páde alebo výpadku napájania</translation>
    </message>
    <message>
        <source>běží</source>
        <translation>beží</translation>
    </message>
    <message>
        <source>%1 ||| spánek neznámý</source>
        <translation>%1 ||| spánok neznámy</translation>
    </message>
    <message>
        <source>%1 ||| spánek %2</source>
        <translation>%1 ||| spánok %2</translation>
    </message>
    <message>
        <source>%1 ||| spánek %2 ||| %3</source>
        <translation>%1 ||| spánok %2 ||| %3</translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message>
        <source>Minulý běh programu neskončil řádně (byl násilně ukončen nebo došlo k výpadku napájení). Běh od %1 do %2 (%3) byl obnoven, připočten k celkové době a zapsán do historie.</source>
        <translation>Minulý beh programu neskončil riadne (program bol násilne ukončený alebo vypadlo napájanie). Beh od %1 do %2 (%3) bol obnovený, pripočítaný k celkovej dobe a zapísaný do histórie.</translation>
    </message>
    <message>
        <source>Soubor %1 se záznamem minulého běhu je poškozený: „%2“. Minulý běh proto nelze obnovit; soubor byl odstraněn.</source>
        <translation>Súbor %1 so záznamom minulého behu je poškodený: „%2“. Minulý beh preto nemožno obnoviť; súbor bol odstránený.</translation>
    </message>
    <message>
        <source> Celková doba se proto obnoví z posledního záznamu historie: %1.</source>
        <translation> Celková doba sa preto obnoví z posledného záznamu histórie: %1.</translation>
    </message>
    <message>
        <source> Celková doba se proto bude počítat od nuly.</source>
        <translation> Celková doba sa preto bude počítať od nuly.</translation>
    </message>
    <message>
        <source>Soubor %1 chyběl, proto byl vytvořen nový.</source>
        <translation>Súbor %1 chýbal, preto bol vytvorený nový.</translation>
    </message>
    <message>
        <source>V souboru %1 chybí 3. řádek s celkovou dobou běhu.</source>
        <translation>V súbore %1 chýba 3. riadok s celkovou dobou behu.</translation>
    </message>
    <message>
        <source>Soubor %1 má na 3. řádku místo celkové doby běhu text „%2“.</source>
        <translation>Súbor %1 má na 3. riadku namiesto celkovej doby behu text „%2“.</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Soubor %1 s právě probíhajícím během je poškozený; tento běh v přehledu chybí.</source>
        <translation>Súbor %1 s práve prebiehajúcim behom je poškodený; tento beh v prehľade chýba.</translation>
    </message>
    <message>
        <source>bez sdílené složky má přehled jen tento počítač, %1.</source>
        <translation>bez zdieľaného priečinka obsahuje prehľad iba tento počítač, %1.</translation>
    </message>
    <message>
        <source>Řádky souboru %1, které nejsou záznamem běhu a byly přeskočeny: %2.</source>
        <translation>Riadky súboru %1, ktoré nie sú záznamom behu, sa preskočili: %2.</translation>
    </message>
    <message>
        <source>vypnutý</source>
        <translation>vypnutý</translation>
    </message>
    <message>
        <source>zazvoní %1</source>
        <translation>zazvoní %1</translation>
    </message>
    <message>
        <source>restartuje počítač %1</source>
        <translation>reštartuje počítač %1</translation>
    </message>
    <message>
        <source>odhlásí uživatele %1</source>
        <translation>odhlási používateľa %1</translation>
    </message>
    <message>
        <source>vypne počítač %1</source>
        <translation>vypne počítač %1</translation>
    </message>
    <message>
        <source>Program běží od:</source>
        <translation>Program beží od:</translation>
    </message>
    <message>
        <source>Doba po kterou dnes běží program:</source>
        <translation>Dnešná doba behu programu:</translation>
    </message>
    <message>
        <source>Celková doba naměřená programem:</source>
        <translation>Celková doba nameraná programom:</translation>
    </message>
    <message>
        <source>Budík:</source>
        <translation>Budík:</translation>
    </message>
    <message>
        <source>Časovač vypnutí:</source>
        <translation>Časovač vypnutia:</translation>
    </message>
    <message>
        <source>Za zvolené období historie žádný běh nemá.</source>
        <translation>Za zvolené obdobie nie je v histórii žiadny beh.</translation>
    </message>
    <message>
        <source>ukončen</source>
        <translation>ukončený</translation>
    </message>
    <message>
        <source>se systémem</source>
        <translation>so systémom</translation>
    </message>
    <message>
        <source>obnoven</source>
        <translation>obnovený</translation>
    </message>
    <message>
        <source>běží</source>
        <translation>beží</translation>
    </message>
    <message>
        <source>neznámo</source>
        <translation>neznáme</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Deň</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Začiatok</translation>
    </message>
    <message>
        <source>Měsíc</source>
        <translation>Mesiac</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>První start</source>
        <translation>Prvý štart</translation>
    </message>
    <message>
        <source>Poslední konec</source>
        <translation>Posledný koniec</translation>
    </message>
    <message>
        <source>Doba běhu</source>
        <translation>Doba behu</translation>
    </message>
    <message>
        <source>Mimo spánek</source>
        <translation>Mimo spánku</translation>
    </message>
    <message>
        <source>Ve spánku</source>
        <translation>V spánku</translation>
    </message>
    <message>
        <source>Běhů</source>
        <translation>Behy</translation>
    </message>
    <message>
        <source>Ukončení</source>
        <translation>Ukončenie</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Spolu</translation>
    </message>
    <message>
        <source>? neznámo: běhy z doby, kdy program čas ve spánku nezaznamenával.</source>
        <translation>? neznáme: behy z obdobia, keď program čas v spánku nezaznamenával.</translation>
    </message>
    <message>
        <source>Řádky a soubory ostatních počítačů ve sdílené složce %1, které nešly přečíst a byly přeskočeny: %2.</source>
        <translation>Riadky a súbory ostatných počítačov v zdieľanom priečinku %1, ktoré sa nedali prečítať a boli preskočené: %2.</translation>
    </message>
    <message>
        <source>takový počítač ve sdílené složce %1 není; jsou tam: %2.</source>
        <translation>taký počítač v zdieľanom priečinku %1 nie je; sú tam: %2.</translation>
    </message>
</context>
<context>
    <name>SavedTimes</name>
    <message>
        <source>Čas &quot;%1&quot; není platný čas stopek (HH:MM:SS,T).</source>
        <translation>Čas „%1“ nie je platný čas stopiek (HH:MM:SS,T).</translation>
    </message>
</context>
<context>
    <name>SavedTimesList</name>
    <message>
        <source>Opravdu si přejete vymazat celý seznam?</source>
        <translation>Naozaj chcete vymazať celý zoznam?</translation>
    </message>
</context>
<context>
    <name>ScheduledAction</name>
    <message>
        <source>Zapnout časovač</source>
        <translation>Zapnúť časovač</translation>
    </message>
    <message>
        <source>Zrušit časovač</source>
        <translation>Zrušiť časovač</translation>
    </message>
    <message>
        <source>Tento čas už uplynul.</source>
        <translation>Tento čas už uplynul.</translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>Sdílená složka %1 není dostupná: chybí, nebo není připojená.</source>
        <translation>Zdieľaný priečinok %1 nie je dostupný: chýba alebo nie je pripojený.</translation>
    </message>
    <message>
        <source>Složka %1 je symbolický odkaz; Tempik z ní nečte a nezapisuje do ní.</source>
        <translation>Priečinok %1 je symbolický odkaz; Tempik z neho nečíta a nezapisuje doň.</translation>
    </message>
    <message>
        <source>Do sdílené složky %1 nelze zapisovat: složku %2 nelze vytvořit.</source>
        <translation>Do zdieľaného priečinka %1 nemožno zapisovať: priečinok %2 nemožno vytvoriť.</translation>
    </message>
    <message>
        <source>Sdílená složka %1 musí být zadána celou cestou.</source>
        <translation>Zdieľaný priečinok %1 musí byť zadaný celou cestou.</translation>
    </message>
    <message>
        <source>Složka %1 neexistuje.</source>
        <translation>Priečinok %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 není složka.</source>
        <translation>%1 nie je priečinok.</translation>
    </message>
    <message>
        <source>Do sdílené složky %1 nelze zapisovat: %2</source>
        <translation>Do zdieľaného priečinka %1 nemožno zapisovať: %2</translation>
    </message>
</context>
<context>
    <name>ShutdownWarning</name>
    <message>
        <source>Počítač se za %1 s restartuje.</source>
        <translation>Počítač sa o %1 s reštartuje.</translation>
    </message>
    <message>
        <source>Za %1 s budete odhlášeni.</source>
        <translation>O %1 s budete odhlásení.</translation>
    </message>
    <message>
        <source>Počítač se za %1 s vypne.</source>
        <translation>Počítač sa o %1 s vypne.</translation>
    </message>
    <message>
        <source>Vypnutí zdržuje: </source>
        <translation>Vypnutie čaká na: </translation>
    </message>
    <message>
        <source>Počítač se nepodařilo vypnout.</source>
        <translation>Počítač sa nepodarilo vypnúť.</translation>
    </message>
    <message>
        <source>Počítač se nepodařilo restartovat.</source>
        <translation>Počítač sa nepodarilo reštartovať.</translation>
    </message>
    <message>
        <source>Nepodařilo se odhlásit uživatele.</source>
        <translation>Používateľa sa nepodarilo odhlásiť.</translation>
    </message>
    <message>
        <source>
Systém požadavek odmítl nebo není dostupný.
</source>
        <translation>
Systém požiadavku odmietol alebo nie je dostupný.
</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Uložení doby běhu počítače před uspáním</source>
        <translation>Uloženie doby behu počítača pred uspaním</translation>
    </message>
</context>
<context>
    <name>TempikSession</name>
    <message>
        <source>Zrušit</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Údaj byl přidán do registru</source>
        <translation>Automatické spúšťanie je povolené</translation>
    </message>
    <message>
        <source>Údaj byl odebrán z registru</source>
        <translation>Automatické spúšťanie je zakázané</translation>
    </message>
</context>
<context>
    <name>TfrmGraf</name>
    <message>
        <source>Graf doby běhu</source>
        <translation>Graf doby behu</translation>
    </message>
    <message>
        <source>&amp;Období:</source>
        <translation>&amp;Obdobie:</translation>
    </message>
    <message>
        <source>Posledních 7 dní</source>
        <translation>Posledných 7 dní</translation>
    </message>
    <message>
        <source>Posledních 30 dní</source>
        <translation>Posledných 30 dní</translation>
    </message>
    <message>
        <source>Posledních 12 měsíců</source>
        <translation>Posledných 12 mesiacov</translation>
    </message>
    <message>
        <source>Celá historie</source>
        <translation>Celá história</translation>
    </message>
    <message>
        <source>&amp;Uložit CSV…</source>
        <translation>&amp;Uložiť CSV…</translation>
    </message>
    <message>
        <source>Uloží dny zvoleného období jako tabulku pro tabulkový procesor</source>
        <translation>Uloží dni zvoleného obdobia ako tabuľku pre tabuľkový procesor</translation>
    </message>
    <message>
        <source>Pohledy na historii</source>
        <translation>Pohľady na históriu</translation>
    </message>
    <message>
        <source>Časová osa běhů po dnech</source>
        <translation>Časová os behov po dňoch</translation>
    </message>
    <message>
        <source>Každý den je jeden řádek od 0 do 24 hodin. Časy běhů obsahuje záložka Tabulka dní.</source>
        <translation>Každý deň je jeden riadok od 0 do 24 hodín. Časy behov sú na karte Tabuľka dní.</translation>
    </message>
    <message>
        <source>Časová osa</source>
        <translation>Časová os</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>hodiny</translation>
    </message>
    <message>
        <source>Graf hodin běhu</source>
        <translation>Graf hodín behu</translation>
    </message>
    <message>
        <source>Graf hodin</source>
        <translation>Graf hodín</translation>
    </message>
    <message>
        <source>Tabulka dní</source>
        <translation>Tabuľka dní</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Doba běhu</source>
        <translation>Doba behu</translation>
    </message>
    <message>
        <source>Běhy</source>
        <translation>Behy</translation>
    </message>
    <message>
        <source>Součty za období</source>
        <translation>Súčty za obdobie</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Spolu</translation>
    </message>
    <message>
        <source>Dnů s během</source>
        <translation>Dni s behom</translation>
    </message>
    <message>
        <source>Průměr na den s během</source>
        <translation>Priemer na deň s behom</translation>
    </message>
    <message>
        <source>Nejdelší běh</source>
        <translation>Najdlhší beh</translation>
    </message>
    <message>
        <source>Den s nejdelší dobou</source>
        <translation>Deň s najdlhšou dobou behu</translation>
    </message>
    <message>
        <source>Vynechané řádky historie, které nejsou záznamem běhu: %1</source>
        <translation>Vynechané riadky histórie, ktoré nie sú záznamom behu: %1</translation>
    </message>
    <message>
        <source>%1 – %2 (sloupec = %3)</source>
        <translation>%1 – %2 (stĺpec = %3)</translation>
    </message>
    <message>
        <source>měsíc</source>
        <translation>mesiac</translation>
    </message>
    <message>
        <source>den</source>
        <translation>deň</translation>
    </message>
    <message>
        <source>%1
od %2 %3</source>
        <translation>%1
od %2 %3</translation>
    </message>
    <message>
        <source>Uložit CSV</source>
        <translation>Uložiť CSV</translation>
    </message>
    <message>
        <source>Soubory CSV (*.csv)|*.csv</source>
        <translation>Súbory CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>&amp;Počítače:</source>
        <translation>&amp;Počítače:</translation>
    </message>
    <message>
        <source>Tento počítač</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>Všechny počítače</source>
        <translation>Všetky počítače</translation>
    </message>
    <message>
        <source>Podle počítačů</source>
        <translation>Podľa počítačov</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Vzhůru</source>
        <translation>Mimo spánku</translation>
    </message>
    <message>
        <source>Spánek</source>
        <translation>Spánok</translation>
    </message>
    <message>
        <source>Nerozlišeno (běhy z doby, kdy se spánek nezaznamenával)</source>
        <translation>Nerozlíšené (behy z obdobia, keď sa spánok nezaznamenával)</translation>
    </message>
    <message>
        <source>Sloupce jsou hodiny běhu za den, u dlouhých období za měsíc, dole doba, kdy byl počítač vzhůru, nad ní doba spánku. Stejná čísla obsahuje záložka Tabulka dní.</source>
        <translation>Stĺpce sú hodiny behu za deň, pri dlhých obdobiach za mesiac, dole čas, keď bol počítač mimo spánku, nad ním čas spánku. Tie isté čísla sú na karte Tabuľka dní.</translation>
    </message>
    <message>
        <source>%1: vzhůru %2, spánek %3</source>
        <translation>%1: mimo spánku %2, spánok %3</translation>
    </message>
    <message>
        <source>, nerozlišeno %1</source>
        <translation>, nerozlíšené %1</translation>
    </message>
    <message>
        <source>Nerozlišeno</source>
        <translation>Nerozlíšené</translation>
    </message>
    <message>
        <source>Ukončení běhů</source>
        <translation>Ukončenie behov</translation>
    </message>
    <message>
        <source>Běhů ukončených uživatelem</source>
        <translation>Behov ukončených používateľom</translation>
    </message>
    <message>
        <source>Běhů ukončených se systémem</source>
        <translation>Behov ukončených so systémom</translation>
    </message>
    <message>
        <source>Běhů obnovených po pádu nebo výpadku napájení</source>
        <translation>Behov obnovených po páde alebo výpadku napájania</translation>
    </message>
    <message>
        <source>Běhů s neznámým ukončením</source>
        <translation>Behov s neznámym ukončením</translation>
    </message>
    <message>
        <source>%1× %2</source>
        <translation>%1× %2</translation>
    </message>
    <message>
        <source>%1× neznámo</source>
        <translation>%1× neznáme</translation>
    </message>
    <message>
        <source>Sloupce jsou hodiny běhu za den, u dlouhých období za měsíc, rozdělené podle počítačů, každý svou barvou podle legendy. Stejná čísla obsahuje záložka Tabulka dní.</source>
        <translation>Stĺpce sú hodiny behu za deň, pri dlhých obdobiach za mesiac, rozdelené podľa počítačov, každý svojou farbou podľa legendy. Tie isté čísla sú na karte Tabuľka dní.</translation>
    </message>
</context>
<context>
    <name>TfrmHlavni</name>
    <message>
        <source>Nastal čas alarmu</source>
        <translation>Nastal čas budíka</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Štart</translation>
    </message>
    <message>
        <source>Pokud program uzavřete, tak přijdete o možnost sledovat dobu po kterou program běží. Opravdu si tedy přejete program ukončit?</source>
        <translation>Ak program ukončíte, prídete o možnosť sledovať, ako dlho program beží. Naozaj chcete program ukončiť?</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Obrázky BMP (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Soubory pro alarm|*.mp3; *.mid; *.wav|MP3|*.mp3|WAV|*.wav|MIDI|*.mid</source>
        <translation>Zvuky budíka|*.mp3; *.mid; *.wav|MP3|*.mp3|WAV|*.wav|MIDI|*.mid</translation>
    </message>
    <message>
        <source>Záložky</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Hodiny</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Stopky</source>
        <translation>Stopky</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Budík</translation>
    </message>
    <message>
        <source>Vypínač PC</source>
        <translation>Vypnutie PC</translation>
    </message>
    <message>
        <source>Historie spuštění programu</source>
        <translation>História spustení programu</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Doba po kterou dnes běží program:</source>
        <translation>Dnešná doba behu programu:</translation>
    </message>
    <message>
        <source>Celková doba naměřená programem:</source>
        <translation>Celková doba nameraná programom:</translation>
    </message>
    <message>
        <source>dny:hod:min:sek</source>
        <translation>dni:hod:min:sek</translation>
    </message>
    <message>
        <source>Skiny</source>
        <translation>Vzhľad</translation>
    </message>
    <message>
        <source>Skiny – vybrat vzhled hodin…</source>
        <translation>Vzhľad – vybrať ciferník hodín…</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>Otevře okno pro uložení času</source>
        <translation>Otvorí okno na uloženie času</translation>
    </message>
    <message>
        <source>Uložit čas…</source>
        <translation>Uložiť čas…</translation>
    </message>
    <message>
        <source>Uložené časy</source>
        <translation>Uložené časy</translation>
    </message>
    <message>
        <source>Upravit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Otevře okno pro úpravu dané položky</source>
        <translation>Otvorí okno na úpravu vybranej položky</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Smaže vybranou položku</source>
        <translation>Vymaže vybranú položku</translation>
    </message>
    <message>
        <source>Smazat vše</source>
        <translation>Vyprázdniť</translation>
    </message>
    <message>
        <source>Vymaže celý seznam</source>
        <translation>Vymaže celý zoznam</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulovať</translation>
    </message>
    <message>
        <source>Načíst do stopek</source>
        <translation>Načítať do stopiek</translation>
    </message>
    <message>
        <source>Vyberte způsob zapnutí alarmu: </source>
        <translation>Vyberte, ako sa má budík zapnúť: </translation>
    </message>
    <message>
        <source>Zapnout v zadaný čas</source>
        <translation>Zapnúť v zadanom čase</translation>
    </message>
    <message>
        <source>Zapnout pomocí časovače</source>
        <translation>Zapnúť pomocou časovača</translation>
    </message>
    <message>
        <source>Při spuštění alarmu použít melodii</source>
        <translation>Pri budíku prehrať melódiu</translation>
    </message>
    <message>
        <source>Změnit melodii</source>
        <translation>Zmeniť melódiu</translation>
    </message>
    <message>
        <source>Datum alarmu</source>
        <translation>Dátum budíka</translation>
    </message>
    <message>
        <source>Zapnout časovač</source>
        <translation>Zapnúť časovač</translation>
    </message>
    <message>
        <source>Čas alarmu</source>
        <translation>Čas budíka</translation>
    </message>
    <message>
        <source>Melodie:</source>
        <translation>Melódia:</translation>
    </message>
    <message>
        <source>Do spuštění alarmu zbývá:</source>
        <translation>Do budíka zostáva:</translation>
    </message>
    <message>
        <source>Datum vypnutí</source>
        <translation>Dátum vypnutia</translation>
    </message>
    <message>
        <source>Vyberte způsob vypnutí</source>
        <translation>Vyberte spôsob vypnutia</translation>
    </message>
    <message>
        <source>Vypnout v zadaný čas</source>
        <translation>Vypnúť v zadanom čase</translation>
    </message>
    <message>
        <source>Vypnout pomocí časovače</source>
        <translation>Vypnúť pomocou časovača</translation>
    </message>
    <message>
        <source>Jištěné vypnutí</source>
        <translation>Vynútiť vypnutie</translation>
    </message>
    <message>
        <source>U některých systémů Windows nemusí dojít k úspěšnému vypnutí PC. Proto pokud se tak stane, zatrhněte toto políčko a PC by se měl už určitě vypnout.</source>
        <translation>Na niektorých systémoch sa počítač nemusí správne vypnúť. Ak sa to stane, začiarknite toto políčko a vypnutie sa vynúti.</translation>
    </message>
    <message>
        <source>Čas vypnutí</source>
        <translation>Čas vypnutia</translation>
    </message>
    <message>
        <source>Vypnout</source>
        <translation>Vypnúť</translation>
    </message>
    <message>
        <source>Restartovat</source>
        <translation>Reštartovať</translation>
    </message>
    <message>
        <source>Odhlásit se</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message>
        <source>Co provést</source>
        <translation>Čo vykonať</translation>
    </message>
    <message>
        <source>Do vypnutí počítače zbývá:</source>
        <translation>Do vypnutia zostáva:</translation>
    </message>
    <message>
        <source>- použijte jen v případě, když normální vypínání nefunguje</source>
        <translation>- použite, len ak bežné vypnutie nefunguje</translation>
    </message>
    <message>
        <source>Spuštěno                         Ukončeno                         Naměřeno (celkem / za den)</source>
        <translation>Spustené                         Ukončené                         Namerané (spolu / za deň)</translation>
    </message>
    <message>
        <source>Spouštění programu při startu Windows</source>
        <translation>Spúšťanie programu po prihlásení</translation>
    </message>
    <message>
        <source>Přidat do registru</source>
        <translation>Povoliť</translation>
    </message>
    <message>
        <source>Přidá odkaz do registru tak, že se program bude spouštět sám při</source>
        <translation>Pridá záznam do automatického spúšťania, takže sa program</translation>
    </message>
    <message>
        <source>startu Windows</source>
        <translation>bude spúšťať sám pri každom prihlásení</translation>
    </message>
    <message>
        <source>Odebrat z registru</source>
        <translation>Zakázať</translation>
    </message>
    <message>
        <source>Pokud jste přidali do registru odkaz na tento program, tak tímto tlačítkem jej opět odeberete</source>
        <translation>Ak ste pre tento program povolili automatické spúšťanie, týmto tlačidlom ho opäť vypnete</translation>
    </message>
    <message>
        <source>Odebere odkaz tohoto programu z registru systému Windows</source>
        <translation>Odstráni záznam tohto programu z automatického spúšťania</translation>
    </message>
    <message>
        <source>Uzavírání aplikace</source>
        <translation>Zatváranie okna</translation>
    </message>
    <message>
        <source>Při zavření (pomocí křížku vpravo nahoře) aplikaci minimalizovat</source>
        <translation>Pri zatvorení (krížikom vpravo hore) program minimalizovať</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>&amp;Graf doby běhu…</source>
        <translation>&amp;Graf doby behu…</translation>
    </message>
    <message>
        <source>&amp;Minimalizovat</source>
        <translation>&amp;Minimalizovať</translation>
    </message>
    <message>
        <source>&amp;Ukončit program</source>
        <translation>&amp;Ukončiť program</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>&amp;Nápověda k programu</source>
        <translation>&amp;Pomocník pre Tempik</translation>
    </message>
    <message>
        <source>&amp;O aplikaci...</source>
        <translation>&amp;O aplikácii…</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Zrušit vypnutí</source>
        <translation>Zrušiť vypnutie</translation>
    </message>
    <message>
        <source>Ukončit program</source>
        <translation>Ukončiť program</translation>
    </message>
    <message>
        <source>Sdílení mezi počítači</source>
        <translation>Zdieľanie medzi počítačmi</translation>
    </message>
    <message>
        <source>Sdílená složka pro více počítačů…</source>
        <translation>Zdieľaný priečinok pre viac počítačov…</translation>
    </message>
    <message>
        <source>Zvolí složku, kterou synchronizujete mezi svými počítači (Syncthing, Nextcloud, síťový disk)</source>
        <translation>Vyberie priečinok, ktorý synchronizujete medzi svojimi počítačmi (Syncthing, Nextcloud, sieťový disk)</translation>
    </message>
    <message>
        <source>Nesdílet</source>
        <translation>Nezdieľať</translation>
    </message>
    <message>
        <source>Přestane zapisovat do sdílené složky a číst z ní</source>
        <translation>Prestane zapisovať do zdieľaného priečinka a čítať z neho</translation>
    </message>
    <message>
        <source>&amp;Název počítače:</source>
        <translation>&amp;Názov počítača:</translation>
    </message>
    <message>
        <source>Název počítače</source>
        <translation>Názov počítača</translation>
    </message>
    <message>
        <source>Sdílená složka pro více počítačů</source>
        <translation>Zdieľaný priečinok pre viac počítačov</translation>
    </message>
    <message>
        <source>Nesdílí se</source>
        <translation>Nezdieľa sa</translation>
    </message>
    <message>
        <source>Z toho počítač spal:</source>
        <translation>Z toho počítač spal:</translation>
    </message>
    <message>
        <source>Navíc počítač spal:</source>
        <translation>Navyše počítač spal:</translation>
    </message>
    <message>
        <source>Doba běhu</source>
        <translation>Doba behu</translation>
    </message>
    <message>
        <source>Počítat i dobu spánku</source>
        <translation>Počítať aj dobu spánku</translation>
    </message>
</context>
<context>
    <name>TfrmOAplikaci</name>
    <message>
        <source>O aplikaci  Tempik 2.1</source>
        <translation>O aplikácii Tempik 2.1</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Tempik 2.1  -  Kvarton 2.1
Autor: tým Tempik
Verze 2.1 pro Linux
E-mail:  tym@tempik.example
WWW:  </source>
        <translation>Tempik 2.1  -  Kvarton 2.1
Autor: tím Tempik
Verzia 2.1 pre Linux
E-mail:  tym@tempik.example
Web:  </translation>
    </message>
    <message>
        <source>
Datum: 18.9.2005</source>
        <translation>
Dátum: 18. 9. 2005</translation>
    </message>
    <message>
        <source>Více informací se dozvíte v nápovědě,</source>
        <translation>Viac sa dozviete v pomocníkovi</translation>
    </message>
    <message>
        <source>nebo na WWW stránkách autora:</source>
        <translation>alebo na webovej stránke autora:</translation>
    </message>
    <message>
        <source>Otevře WWW stránky autora v prohlížeči</source>
        <translation>Otvorí webovú stránku autora v prehliadači</translation>
    </message>
</context>
<context>
    <name>TfrmStopky</name>
    <message>
        <source>Stopky</source>
        <translation>Stopky</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>Poznámky:</source>
        <translation>Poznámky:</translation>
    </message>
    <message>
        <source>Sem si můžete vložit libovolnou poznámku (např. co jste měřili)</source>
        <translation>Sem si môžete zapísať ľubovoľnú poznámku (napr. čo ste merali)</translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source> (běží)</source>
        <translation> (beží)</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>Tempik 2.1; dnes program běží: </source>
        <extracomment>tray tip, followed by the run time &quot;000 : 00 : 00 : 00&quot;; the whole tip fits 63 characters</extracomment>
        <translation>Tempik 2.1; doba behu dnes: </translation>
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
        <translation>%1, spánok %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Program Tempik už běží nad složkou s daty %1, ale neodpovídá. Tento druhý start proto končí, aby se data nepřepsala.</source>
        <translation>Tempik už beží pre priečinok s údajmi %1, ale neodpovedá. Toto druhé spustenie sa preto končí, aby sa údaje neprepísali.</translation>
    </message>
</context>
</TS>
