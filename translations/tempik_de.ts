<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="cs">
<context>
    <name>AlarmMelody</name>
    <message>
        <source>Nelze najít soubor </source>
        <translation>Datei nicht gefunden: </translation>
    </message>
    <message>
        <source>. Změňte tedy melodii pro alarm.</source>
        <translation>. Bitte wählen Sie eine andere Melodie für den Alarm.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Nelze vytvořit klíč %1</source>
        <translation>Der Autostart-Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ClockFaceView</name>
    <message>
        <source>Ukazuje %1</source>
        <translation>Zeigt %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží.</source>
        <translation>Für den Datenordner %1 läuft kein Tempik.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 neskončil.</source>
        <translation>Tempik für den Datenordner %1 hat sich nicht beendet.</translation>
    </message>
    <message>
        <source>Vypíše tuto nápovědu a skončí.</source>
        <translation>Gibt diese Hilfe aus und beendet sich.</translation>
    </message>
    <message>
        <source>Vypíše verzi programu a skončí.</source>
        <translation>Gibt die Version des Programms aus und beendet sich.</translation>
    </message>
    <message>
        <source>Ukáže okno programu, který běží nad touto složkou s daty; když žádný neběží, spustí ho s otevřeným oknem.</source>
        <translation>Zeigt das Fenster von Tempik, das für diesen Datenordner läuft; läuft es nicht, wird es mit geöffnetem Fenster gestartet.</translation>
    </message>
    <message>
        <source>Ukončí program, který běží nad touto složkou s daty (s uložením jeho dat), a počká, až skončí.</source>
        <translation>Beendet Tempik, das für diesen Datenordner läuft (es speichert dabei seine Daten), und wartet, bis es beendet ist.</translation>
    </message>
    <message>
        <source>Hodiny, stopky, budík, časovač vypnutí a měřič doby běhu počítače v oznamovací oblasti panelu. Bez přepínačů se spustí skrytý v oznamovací oblasti.</source>
        <translation>Uhr, Stoppuhr, Alarm, Ausschalt-Timer und Laufzeitmesser des Computers im Infobereich der Leiste. Ohne Optionen startet es versteckt im Infobereich.</translation>
    </message>
    <message>
        <source>Neznámý argument „%1“.</source>
        <translation>Unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>Neplatná hodnota „%1“ přepínače --%2: %3</source>
        <translation>Ungültiger Wert „%1“ der Option --%2: %3</translation>
    </message>
    <message>
        <source>Vypíše dobu běhu podle historie a současného běhu; nic nezapisuje a nepotřebuje obrazovku.</source>
        <translation>Gibt die Laufzeit aus dem Verlauf und dem laufenden Lauf aus; schreibt nichts und braucht keinen Bildschirm.</translation>
    </message>
    <message>
        <source>U --report: řádek za den (day, výchozí), za měsíc (month) nebo za běh (run).</source>
        <translation>Mit --report: eine Zeile pro Tag (day, Standard), pro Monat (month) oder pro Lauf (run).</translation>
    </message>
    <message>
        <source>U --report: od data RRRR-MM-DD, nebo today, yesterday, this-month, last-month.</source>
        <translation>Mit --report: ab dem Datum JJJJ-MM-TT, oder today, yesterday, this-month, last-month.</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>U --report: do data (včetně), zadaného jako u --from.</source>
        <translation>Mit --report: bis zum Datum (einschließlich), angegeben wie bei --from.</translation>
    </message>
    <message>
        <source>U --report a --status: tabulka pro lidi (text, výchozí), csv nebo json.</source>
        <translation>Mit --report und --status: eine Tabelle für Menschen (text, Standard), csv oder json.</translation>
    </message>
    <message>
        <source>U --report se sdílenou složkou: všechny počítače (all) nebo jen ten jmenovaný.</source>
        <translation>Mit --report und einem geteilten Ordner: alle Computer (all) oder nur der genannte.</translation>
    </message>
    <message>
        <source>all|jméno</source>
        <translation>all|Name</translation>
    </message>
    <message>
        <source>Vypíše stav běžícího programu: dnešní a celkovou dobu běhu, budík a časovač vypnutí.</source>
        <translation>Gibt den Zustand des laufenden Programms aus: die heutige und die gesamte Laufzeit, den Alarm und den Ausschalt-Timer.</translation>
    </message>
    <message>
        <source>Nastaví budík běžícího programu na daný čas.</source>
        <translation>Stellt den Alarm des laufenden Programms auf die angegebene Uhrzeit.</translation>
    </message>
    <message>
        <source>Nastaví budík běžícího programu za danou dobu (25m, 1h30m, 90s).</source>
        <translation>Stellt den Alarm des laufenden Programms auf die angegebene Dauer (25m, 1h30m, 90s).</translation>
    </message>
    <message>
        <source>doba</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Nastaví časovač vypnutí běžícího programu na daný čas.</source>
        <translation>Stellt den Ausschalt-Timer des laufenden Programms auf die angegebene Uhrzeit.</translation>
    </message>
    <message>
        <source>Nastaví časovač vypnutí běžícího programu za danou dobu.</source>
        <translation>Stellt den Ausschalt-Timer des laufenden Programms auf die angegebene Dauer.</translation>
    </message>
    <message>
        <source>U --shutdown-at a --shutdown-in: vypnout (poweroff, výchozí), restartovat (reboot) nebo odhlásit (logout).</source>
        <translation>Mit --shutdown-at und --shutdown-in: ausschalten (poweroff, Standard), neu starten (reboot) oder abmelden (logout).</translation>
    </message>
    <message>
        <source>Zruší budík (alarm) nebo časovač vypnutí (shutdown) běžícího programu.</source>
        <translation>Bricht den Alarm (alarm) oder den Ausschalt-Timer (shutdown) des laufenden Programms ab.</translation>
    </message>
    <message>
        <source>Přepínač --%1 je zadán víckrát.</source>
        <translation>Die Option --%1 ist mehrmals angegeben.</translation>
    </message>
    <message>
        <source>Přepínače --%1 a --%2 nelze použít zároveň.</source>
        <translation>Die Optionen --%1 und --%2 können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>Přepínač --%1 patří jen k %2.</source>
        <translation>Die Option --%1 gehört nur zu %2.</translation>
    </message>
    <message>
        <source>očekává se text, csv nebo json.</source>
        <translation>erwartet wird text, csv oder json.</translation>
    </message>
    <message>
        <source>očekává se text nebo json.</source>
        <translation>erwartet wird text oder json.</translation>
    </message>
    <message>
        <source>očekává se day, month nebo run.</source>
        <translation>erwartet wird day, month oder run.</translation>
    </message>
    <message>
        <source>očekává se datum RRRR-MM-DD, today, yesterday, this-month nebo last-month.</source>
        <translation>erwartet wird ein Datum JJJJ-MM-TT, today, yesterday, this-month oder last-month.</translation>
    </message>
    <message>
        <source>Začátek období (--from %1) je po jeho konci (--to %2).</source>
        <translation>Der Anfang des Zeitraums (--from %1) liegt nach seinem Ende (--to %2).</translation>
    </message>
    <message>
        <source>očekává se all nebo jméno počítače.</source>
        <translation>erwartet wird all oder der Name eines Computers.</translation>
    </message>
    <message>
        <source>očekává se alarm nebo shutdown.</source>
        <translation>erwartet wird alarm oder shutdown.</translation>
    </message>
    <message>
        <source>očekává se doba jako 25m, 1h30m nebo 90s, od 1s do 23h59m59s.</source>
        <translation>erwartet wird eine Dauer wie 25m, 1h30m oder 90s, von 1s bis 23h59m59s.</translation>
    </message>
    <message>
        <source>očekává se čas HH:MM nebo HH:MM:SS.</source>
        <translation>erwartet wird eine Uhrzeit HH:MM oder HH:MM:SS.</translation>
    </message>
    <message>
        <source>očekává se poweroff, reboot nebo logout.</source>
        <translation>erwartet wird poweroff, reboot oder logout.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 neodpovídá.</source>
        <translation>Das Tempik im Datenordner %1 antwortet nicht.</translation>
    </message>
    <message>
        <source>Program Tempik, který běží nad složkou s daty %1, tento požadavek neumí vyřídit.</source>
        <translation>Das Tempik, das im Datenordner %1 läuft, kann diese Anfrage nicht ausführen.</translation>
    </message>
    <message>
        <source>Nastaví sdílenou složku pro více počítačů (jako tlačítko v Nastavení); none sdílení zruší. Běžící program se řídí novým nastavením.</source>
        <translation>Legt den geteilten Ordner für mehrere Computer fest (wie die Schaltfläche unter Einstellungen); none beendet das Teilen. Ein laufendes Programm folgt.</translation>
    </message>
    <message>
        <source>složka|none</source>
        <translation>Ordner|none</translation>
    </message>
    <message>
        <source>očekává se složka nebo none.</source>
        <translation>erwartet wird ein Ordner oder none.</translation>
    </message>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží a bez plochy ho nelze spustit.</source>
        <translation>Für den Datenordner %1 läuft kein Tempik, und ohne Arbeitsfläche lässt sich keines starten.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 se nepodařilo spustit.</source>
        <translation>Tempik konnte für den Datenordner %1 nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Program Tempik nad složkou s daty %1 byl spuštěn, ale požadavek zatím nepřijal; možná čeká na odpověď v okně.</source>
        <translation>Tempik wurde für den Datenordner %1 gestartet, hat die Anfrage aber noch nicht angenommen; vielleicht wartet es auf eine Antwort in einem Fenster.</translation>
    </message>
    <message>
        <source>Nad složkou s daty %1 žádný program Tempik neběží, a tak není co zrušit.</source>
        <translation>Für den Datenordner %1 läuft kein Tempik, es gibt also nichts abzubrechen.</translation>
    </message>
</context>
<context>
    <name>DataFiles</name>
    <message>
        <source>Soubor %1 nelze najít, proto bude vytvořen nový.</source>
        <translation>Die Datei %1 wurde nicht gefunden; es wird eine neue angelegt.</translation>
    </message>
    <message>
        <source>Aby se program zaváděl automaticky po startu Windows, stiskněte tlačítko pro přidání do registru. Díky tomu vám pak bude program měřit celkovou dobu spuštění počítače. Automatické spouštění aplikace lze kdykoliv zrušit tlačítkem Odebrat z registru.</source>
        <translation>Damit das Programm bei der Anmeldung automatisch startet, klicken Sie auf die Schaltfläche „Aktivieren“. Dann misst das Programm, wie lange Ihr Computer insgesamt läuft. Den automatischen Start können Sie jederzeit mit der Schaltfläche „Deaktivieren“ wieder abschalten.</translation>
    </message>
    <message>
        <source>Nelze najít soubor %1. Proto nedojde k jeho načtení do analogových hodin. Změňte tedy Skin u analogových hodin.</source>
        <translation>Datei nicht gefunden: %1. Die Analoguhr kann dieses Zifferblatt nicht anzeigen. Bitte wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>Nelze najít soubor %1. Změňte tedy melodii pro alarm (v záložce alarm).</source>
        <translation>Datei nicht gefunden: %1. Bitte wählen Sie eine andere Melodie für den Alarm (auf der Registerkarte „Alarm“).</translation>
    </message>
    <message>
        <source>%1 Program proto nelze spustit</source>
        <translation>%1 Das Programm kann deshalb nicht starten</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Složka s daty programu %1 neexistuje.</source>
        <translation>Der Datenordner des Programms %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Složku s daty programu %1 nelze použít. %2</source>
        <translation>Der Datenordner des Programms %1 kann nicht verwendet werden. %2</translation>
    </message>
    <message>
        <source>%1 není složka.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Do složky s daty programu %1 nelze zapisovat. %2</source>
        <translation>In den Datenordner des Programms %1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Složka %1 patří nainstalovanému programu a data uživatelů se v ní už neukládají.</source>
        <translation>Der Ordner %1 gehört zum installierten Programm, und die Daten der Benutzer werden nicht mehr dort gespeichert.</translation>
    </message>
    <message>
        <source>Do složky %1 nelze zapisovat.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source> Soubory %1 proto byly zkopírovány do složky %2 a program od nynějška ukládá svá data tam. Původní soubory zůstaly beze změny.</source>
        <translation> Die Dateien %1 wurden deshalb in den Ordner %2 kopiert, und das Programm speichert seine Daten von nun an dort. Die ursprünglichen Dateien sind unverändert.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Varování</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Potvrzení</source>
        <translation>Bestätigung</translation>
    </message>
</context>
<context>
    <name>GrafWindowLoader</name>
    <message>
        <source>Graf doby běhu nelze otevřít: modul s grafem %1 nelze načíst (%2)</source>
        <translation>Das Laufzeitdiagramm kann nicht geöffnet werden: Das Diagrammmodul %1 kann nicht geladen werden (%2)</translation>
    </message>
</context>
<context>
    <name>LogindSession</name>
    <message>
        <source>Není spojení se systémovou sběrnicí</source>
        <translation>Keine Verbindung zum Systembus</translation>
    </message>
</context>
<context>
    <name>MediaPlayer</name>
    <message>
        <source>není k dispozici žádný zvukový výstup</source>
        <translation>keine Tonausgabe verfügbar</translation>
    </message>
    <message>
        <source>soubor není zvukový záznam, který program umí přehrát</source>
        <translation>die Datei ist keine Aufnahme, die das Programm abspielen kann</translation>
    </message>
    <message>
        <source>soubor nelze přečíst</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>soubor nelze otevřít</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>GStreamer nemá prvek playbin (chybí gstreamer1.0-plugins-base)</source>
        <translation>GStreamer hat kein playbin-Element (gstreamer1.0-plugins-base fehlt)</translation>
    </message>
    <message>
        <source>zvukový výstup „%1“ nelze vytvořit (%2)</source>
        <translation>die Tonausgabe „%1“ kann nicht erzeugt werden (%2)</translation>
    </message>
    <message>
        <source>Melodii %1 nelze přehrát: %2</source>
        <translation>Die Melodie %1 kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>není zadán žádný soubor</source>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <source>soubor nebyl nalezen</source>
        <translation>die Datei wurde nicht gefunden</translation>
    </message>
    <message>
        <source>na místě souboru je složka</source>
        <translation>der Pfad ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>otevření souboru trvá příliš dlouho</source>
        <translation>das Öffnen der Datei dauert zu lange</translation>
    </message>
    <message>
        <source>soubor neobsahuje zvuk</source>
        <translation>die Datei enthält keinen Ton</translation>
    </message>
    <message>
        <source>Melodii %1 nelze přehrát: modul pro přehrávání zvuku %2 nelze načíst (%3)</source>
        <translation>Die Melodie %1 kann nicht abgespielt werden: das Tonmodul %2 kann nicht geladen werden (%3)</translation>
    </message>
</context>
<context>
    <name>MessageTexts</name>
    <message>
        <source>Na disku není dost místa.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz.</translation>
    </message>
    <message>
        <source>Byla překročena kvóta místa na disku.</source>
        <translation>Das Speicherkontingent wurde überschritten.</translation>
    </message>
    <message>
        <source>Souborový systém je určen jen pro čtení.</source>
        <translation>Das Dateisystem ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Přístup odepřen.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Na místě souboru je složka.</source>
        <translation>Der Pfad ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Soubor nebo složka neexistuje.</source>
        <translation>Die Datei oder der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Část cesty není složka.</source>
        <translation>Ein Teil des Pfades ist kein Ordner.</translation>
    </message>
    <message>
        <source>Cesta k souboru je příliš dlouhá.</source>
        <translation>Der Pfad der Datei ist zu lang.</translation>
    </message>
    <message>
        <source>Cesta obsahuje příliš mnoho symbolických odkazů.</source>
        <translation>Der Pfad enthält zu viele symbolische Verknüpfungen.</translation>
    </message>
    <message>
        <source>Chyba vstupu/výstupu (disk může být poškozený).</source>
        <translation>Ein-/Ausgabefehler (der Datenträger ist womöglich beschädigt).</translation>
    </message>
    <message>
        <source>Je otevřeno příliš mnoho souborů.</source>
        <translation>Zu viele Dateien sind geöffnet.</translation>
    </message>
    <message>
        <source>Nedostatek paměti.</source>
        <translation>Nicht genug Speicher.</translation>
    </message>
    <message>
        <source>Soubor je používán.</source>
        <translation>Die Datei wird verwendet.</translation>
    </message>
    <message>
        <source>Soubor je příliš velký.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Zařízení se souborem není dostupné.</source>
        <translation>Das Gerät mit der Datei ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Soubor nelze přesunout na jiný disk.</source>
        <translation>Die Datei kann nicht auf einen anderen Datenträger verschoben werden.</translation>
    </message>
    <message>
        <source>Síťový soubor už není dostupný.</source>
        <translation>Die Netzwerkdatei ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Systémová chyba č. %1.</source>
        <translation>Systemfehler %1.</translation>
    </message>
    <message>
        <source>… (celkem %1 znaků)</source>
        <translation>… (insgesamt %1 Zeichen)</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze otevřít.</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze vytvořit.</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>modul nemá rozhraní %1</source>
        <translation>das Modul hat keine Schnittstelle %1</translation>
    </message>
</context>
<context>
    <name>MonthCalendarWidget</name>
    <message>
        <source>Kalendář</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Předchozí měsíc</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Následující měsíc</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Rok</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Obrázek JPEG nelze načíst: %1</source>
        <translation>Das JPEG-Bild kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Soubor %1 není platný obrázek</source>
        <translation>Die Datei %1 ist kein gültiges Bild</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze otevřít. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Neznámá přípona souboru s obrázkem (.%1)</source>
        <translation>Unbekannte Dateiendung für Bilder (.%1)</translation>
    </message>
</context>
<context>
    <name>RunFacts</name>
    <message>
        <source>ukončen uživatelem</source>
        <translation>vom Benutzer beendet</translation>
    </message>
    <message>
        <source>ukončen se systémem</source>
        <translation>mit dem System beendet</translation>
    </message>
    <message>
        <source>obnoven po pádu nebo výpadku napájení</source>
        <translation>nach Absturz oder Stromausfall wiederhergestellt</translation>
    </message>
    <message>
        <source>běží</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>%1 ||| spánek neznámý</source>
        <translation>%1 ||| Ruhezustand unbekannt</translation>
    </message>
    <message>
        <source>%1 ||| spánek %2</source>
        <translation>%1 ||| Ruhezustand %2</translation>
    </message>
    <message>
        <source>%1 ||| spánek %2 ||| %3</source>
        <translation>%1 ||| Ruhezustand %2 ||| %3</translation>
    </message>
</context>
<context>
    <name>RunRecord</name>
    <message>
        <source>Minulý běh programu neskončil řádně (byl násilně ukončen nebo došlo k výpadku napájení). Běh od %1 do %2 (%3) byl obnoven, připočten k celkové době a zapsán do historie.</source>
        <translation>Der letzte Lauf des Programms wurde nicht ordnungsgemäß beendet (das Programm wurde gewaltsam beendet oder der Strom ist ausgefallen). Der Lauf von %1 bis %2 (%3) wurde wiederhergestellt, zur Gesamtzeit addiert und in den Verlauf geschrieben.</translation>
    </message>
    <message>
        <source>Soubor %1 se záznamem minulého běhu je poškozený: „%2“. Minulý běh proto nelze obnovit; soubor byl odstraněn.</source>
        <translation>Die Datei %1 mit dem Eintrag des letzten Laufs ist beschädigt: „%2“. Der letzte Lauf kann deshalb nicht wiederhergestellt werden; die Datei wurde entfernt.</translation>
    </message>
    <message>
        <source> Celková doba se proto obnoví z posledního záznamu historie: %1.</source>
        <translation> Die Gesamtzeit wird deshalb aus dem letzten Verlaufseintrag wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source> Celková doba se proto bude počítat od nuly.</source>
        <translation> Die Gesamtzeit wird deshalb ab null gezählt.</translation>
    </message>
    <message>
        <source>Soubor %1 chyběl, proto byl vytvořen nový.</source>
        <translation>Die Datei %1 fehlte; es wurde eine neue angelegt.</translation>
    </message>
    <message>
        <source>V souboru %1 chybí 3. řádek s celkovou dobou běhu.</source>
        <translation>In der Datei %1 fehlt die 3. Zeile mit der Gesamtlaufzeit.</translation>
    </message>
    <message>
        <source>Soubor %1 má na 3. řádku místo celkové doby běhu text „%2“.</source>
        <translation>Die Datei %1 enthält in der 3. Zeile statt der Gesamtlaufzeit den Text „%2“.</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Soubor %1 s právě probíhajícím během je poškozený; tento běh v přehledu chybí.</source>
        <translation>Die Datei %1 mit dem laufenden Lauf ist beschädigt; dieser Lauf fehlt im Bericht.</translation>
    </message>
    <message>
        <source>bez sdílené složky má přehled jen tento počítač, %1.</source>
        <translation>ohne geteilten Ordner enthält der Bericht nur diesen Computer, %1.</translation>
    </message>
    <message>
        <source>Řádky souboru %1, které nejsou záznamem běhu a byly přeskočeny: %2.</source>
        <translation>Zeilen der Datei %1, die kein Laufeintrag sind und übersprungen wurden: %2.</translation>
    </message>
    <message>
        <source>vypnutý</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>zazvoní %1</source>
        <translation>klingelt %1</translation>
    </message>
    <message>
        <source>restartuje počítač %1</source>
        <translation>startet den Computer %1 neu</translation>
    </message>
    <message>
        <source>odhlásí uživatele %1</source>
        <translation>wird den Benutzer %1 abmelden</translation>
    </message>
    <message>
        <source>vypne počítač %1</source>
        <translation>schaltet den Computer %1 aus</translation>
    </message>
    <message>
        <source>Program běží od:</source>
        <translation>Das Programm läuft seit:</translation>
    </message>
    <message>
        <source>Doba po kterou dnes běží program:</source>
        <translation>Laufzeit des Programms heute:</translation>
    </message>
    <message>
        <source>Celková doba naměřená programem:</source>
        <translation>Insgesamt gemessene Zeit:</translation>
    </message>
    <message>
        <source>Budík:</source>
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>Časovač vypnutí:</source>
        <translation>Ausschalt-Timer:</translation>
    </message>
    <message>
        <source>Za zvolené období historie žádný běh nemá.</source>
        <translation>Der Verlauf hat im gewählten Zeitraum keinen Lauf.</translation>
    </message>
    <message>
        <source>ukončen</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>se systémem</source>
        <translation>mit dem System</translation>
    </message>
    <message>
        <source>obnoven</source>
        <translation>wiederhergestellt</translation>
    </message>
    <message>
        <source>běží</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>neznámo</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Den</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Začátek</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Měsíc</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>První start</source>
        <translation>Erster Start</translation>
    </message>
    <message>
        <source>Poslední konec</source>
        <translation>Letztes Ende</translation>
    </message>
    <message>
        <source>Doba běhu</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Mimo spánek</source>
        <translation>Wach</translation>
    </message>
    <message>
        <source>Ve spánku</source>
        <translation>Im Ruhezustand</translation>
    </message>
    <message>
        <source>Běhů</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Ukončení</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>? neznámo: běhy z doby, kdy program čas ve spánku nezaznamenával.</source>
        <translation>? unbekannt: Läufe aus der Zeit, bevor das Programm die Zeit im Ruhezustand aufzeichnete.</translation>
    </message>
    <message>
        <source>Řádky a soubory ostatních počítačů ve sdílené složce %1, které nešly přečíst a byly přeskočeny: %2.</source>
        <translation>Zeilen und Dateien der anderen Computer im geteilten Ordner %1, die nicht gelesen werden konnten und übersprungen wurden: %2.</translation>
    </message>
    <message>
        <source>takový počítač ve sdílené složce %1 není; jsou tam: %2.</source>
        <translation>im geteilten Ordner %1 gibt es keinen solchen Computer; dort sind: %2.</translation>
    </message>
</context>
<context>
    <name>SavedTimes</name>
    <message>
        <source>Čas &quot;%1&quot; není platný čas stopek (HH:MM:SS,T).</source>
        <translation>Die Zeit „%1“ ist keine gültige Stoppuhrzeit (HH:MM:SS,T).</translation>
    </message>
</context>
<context>
    <name>SavedTimesList</name>
    <message>
        <source>Opravdu si přejete vymazat celý seznam?</source>
        <translation>Möchten Sie wirklich die gesamte Liste leeren?</translation>
    </message>
</context>
<context>
    <name>ScheduledAction</name>
    <message>
        <source>Zapnout časovač</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Zrušit časovač</source>
        <translation>Timer abbrechen</translation>
    </message>
    <message>
        <source>Tento čas už uplynul.</source>
        <translation>Diese Zeit ist bereits vergangen.</translation>
    </message>
</context>
<context>
    <name>SharedFolder</name>
    <message>
        <source>Sdílená složka %1 není dostupná: chybí, nebo není připojená.</source>
        <translation>Der geteilte Ordner %1 ist nicht verfügbar: Er fehlt oder ist nicht eingehängt.</translation>
    </message>
    <message>
        <source>Složka %1 je symbolický odkaz; Tempik z ní nečte a nezapisuje do ní.</source>
        <translation>Der Ordner %1 ist ein symbolischer Link; Tempik liest ihn nicht und schreibt nicht hinein.</translation>
    </message>
    <message>
        <source>Do sdílené složky %1 nelze zapisovat: složku %2 nelze vytvořit.</source>
        <translation>In den geteilten Ordner %1 kann nicht geschrieben werden: Der Ordner %2 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Sdílená složka %1 musí být zadána celou cestou.</source>
        <translation>Der geteilte Ordner %1 muss als vollständiger Pfad angegeben werden.</translation>
    </message>
    <message>
        <source>Složka %1 neexistuje.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 není složka.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Do sdílené složky %1 nelze zapisovat: %2</source>
        <translation>In den geteilten Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ShutdownWarning</name>
    <message>
        <source>Počítač se za %1 s restartuje.</source>
        <translation>Der Computer startet in %1 s neu.</translation>
    </message>
    <message>
        <source>Za %1 s budete odhlášeni.</source>
        <translation>Sie werden in %1 s abgemeldet.</translation>
    </message>
    <message>
        <source>Počítač se za %1 s vypne.</source>
        <translation>Der Computer schaltet sich in %1 s aus.</translation>
    </message>
    <message>
        <source>Vypnutí zdržuje: </source>
        <translation>Das Ausschalten wird verzögert durch: </translation>
    </message>
    <message>
        <source>Počítač se nepodařilo vypnout.</source>
        <translation>Der Computer konnte nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <source>Počítač se nepodařilo restartovat.</source>
        <translation>Der Computer konnte nicht neu gestartet werden.</translation>
    </message>
    <message>
        <source>Nepodařilo se odhlásit uživatele.</source>
        <translation>Der Benutzer konnte nicht abgemeldet werden.</translation>
    </message>
    <message>
        <source>
Systém požadavek odmítl nebo není dostupný.
</source>
        <translation>
Das System hat die Anforderung abgelehnt oder ist nicht erreichbar.
</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>Uložení doby běhu počítače před uspáním</source>
        <translation>Speichern der Laufzeit des Computers vor dem Ruhezustand</translation>
    </message>
</context>
<context>
    <name>TempikSession</name>
    <message>
        <source>Zrušit</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Údaj byl přidán do registru</source>
        <translation>Autostart wurde aktiviert</translation>
    </message>
    <message>
        <source>Údaj byl odebrán z registru</source>
        <translation>Autostart wurde deaktiviert</translation>
    </message>
</context>
<context>
    <name>TfrmGraf</name>
    <message>
        <source>Graf doby běhu</source>
        <translation>Laufzeitdiagramm</translation>
    </message>
    <message>
        <source>&amp;Období:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Posledních 7 dní</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Posledních 30 dní</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Posledních 12 měsíců</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>Celá historie</source>
        <translation>Gesamter Verlauf</translation>
    </message>
    <message>
        <source>&amp;Uložit CSV…</source>
        <translation>CSV &amp;speichern…</translation>
    </message>
    <message>
        <source>Uloží dny zvoleného období jako tabulku pro tabulkový procesor</source>
        <translation>Die Tage des gewählten Zeitraums als Tabelle für eine Tabellenkalkulation speichern</translation>
    </message>
    <message>
        <source>Pohledy na historii</source>
        <translation>Verlaufsansichten</translation>
    </message>
    <message>
        <source>Časová osa běhů po dnech</source>
        <translation>Zeitleiste der Läufe nach Tagen</translation>
    </message>
    <message>
        <source>Každý den je jeden řádek od 0 do 24 hodin. Časy běhů obsahuje záložka Tabulka dní.</source>
        <translation>Jeder Tag ist eine Zeile von 0 bis 24 Uhr. Die Zeiten der Läufe stehen auf der Registerkarte „Tagestabelle“.</translation>
    </message>
    <message>
        <source>Časová osa</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>hodiny</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Graf hodin běhu</source>
        <translation>Diagramm der Laufstunden</translation>
    </message>
    <message>
        <source>Graf hodin</source>
        <translation>Stundendiagramm</translation>
    </message>
    <message>
        <source>Tabulka dní</source>
        <translation>Tagestabelle</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Doba běhu</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Běhy</source>
        <translation>Läufe</translation>
    </message>
    <message>
        <source>Součty za období</source>
        <translation>Summen des Zeitraums</translation>
    </message>
    <message>
        <source>Celkem</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Dnů s během</source>
        <translation>Tage mit Lauf</translation>
    </message>
    <message>
        <source>Průměr na den s během</source>
        <translation>Durchschnitt je Tag mit Lauf</translation>
    </message>
    <message>
        <source>Nejdelší běh</source>
        <translation>Längster Lauf</translation>
    </message>
    <message>
        <source>Den s nejdelší dobou</source>
        <translation>Tag mit der längsten Laufzeit</translation>
    </message>
    <message>
        <source>Vynechané řádky historie, které nejsou záznamem běhu: %1</source>
        <translation>Übersprungene Verlaufszeilen, die keine Laufeinträge sind: %1</translation>
    </message>
    <message>
        <source>%1 – %2 (sloupec = %3)</source>
        <translation>%1 – %2 (Balken = %3)</translation>
    </message>
    <message>
        <source>měsíc</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>den</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>%1
od %2 %3</source>
        <translation>%1
ab %2 %3</translation>
    </message>
    <message>
        <source>Uložit CSV</source>
        <translation>CSV speichern</translation>
    </message>
    <message>
        <source>Soubory CSV (*.csv)|*.csv</source>
        <translation>CSV-Dateien (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Vzhůru</source>
        <translation>Wach</translation>
    </message>
    <message>
        <source>Spánek</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Nerozlišeno (běhy z doby, kdy se spánek nezaznamenával)</source>
        <translation>Nicht aufgeteilt (Läufe aus der Zeit, bevor der Ruhezustand erfasst wurde)</translation>
    </message>
    <message>
        <source>Sloupce jsou hodiny běhu za den, u dlouhých období za měsíc, dole doba, kdy byl počítač vzhůru, nad ní doba spánku. Stejná čísla obsahuje záložka Tabulka dní.</source>
        <translation>Die Balken sind die Laufstunden pro Tag, bei langen Zeiträumen pro Monat: unten die Zeit, in der der Computer wach war, darüber die Zeit im Ruhezustand. Die Registerkarte Tagestabelle enthält dieselben Zahlen.</translation>
    </message>
    <message>
        <source>%1: vzhůru %2, spánek %3</source>
        <translation>%1: wach %2, Ruhezustand %3</translation>
    </message>
    <message>
        <source>, nerozlišeno %1</source>
        <translation>, nicht aufgeteilt %1</translation>
    </message>
    <message>
        <source>Nerozlišeno</source>
        <translation>Nicht aufgeteilt</translation>
    </message>
    <message>
        <source>Ukončení běhů</source>
        <translation>Ende der Läufe</translation>
    </message>
    <message>
        <source>Běhů ukončených uživatelem</source>
        <translation>Vom Benutzer beendete Läufe</translation>
    </message>
    <message>
        <source>Běhů ukončených se systémem</source>
        <translation>Mit dem System beendete Läufe</translation>
    </message>
    <message>
        <source>Běhů obnovených po pádu nebo výpadku napájení</source>
        <translation>Nach Absturz oder Stromausfall wiederhergestellte Läufe</translation>
    </message>
    <message>
        <source>Běhů s neznámým ukončením</source>
        <translation>Läufe mit unbekanntem Ende</translation>
    </message>
    <message>
        <source>%1× %2</source>
        <translation>%1× %2</translation>
    </message>
    <message>
        <source>%1× neznámo</source>
        <translation>%1× unbekannt</translation>
    </message>
    <message>
        <source>&amp;Počítače:</source>
        <translation>&amp;Computer:</translation>
    </message>
    <message>
        <source>Tento počítač</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Všechny počítače</source>
        <translation>Alle Computer</translation>
    </message>
    <message>
        <source>Podle počítačů</source>
        <translation>Nach Computer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Sloupce jsou hodiny běhu za den, u dlouhých období za měsíc, rozdělené podle počítačů, každý svou barvou podle legendy. Stejná čísla obsahuje záložka Tabulka dní.</source>
        <translation>Die Balken sind die Laufstunden pro Tag, bei langen Zeiträumen pro Monat, nach Computern aufgeteilt, jeder in seiner Farbe laut Legende. Die Registerkarte Tagestabelle enthält dieselben Zahlen.</translation>
    </message>
</context>
<context>
    <name>TfrmHlavni</name>
    <message>
        <source>Nastal čas alarmu</source>
        <translation>Alarmzeit erreicht</translation>
    </message>
    <message>
        <source>Pokud program uzavřete, tak přijdete o možnost sledovat dobu po kterou program běží. Opravdu si tedy přejete program ukončit?</source>
        <translation>Wenn Sie das Programm beenden, kann es nicht mehr messen, wie lange es läuft. Möchten Sie es wirklich beenden?</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bitmap-Bilder (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Soubory pro alarm|*.mp3; *.mid; *.wav|MP3|*.mp3|WAV|*.wav|MIDI|*.mid</source>
        <translation>Alarmtöne|*.mp3; *.mid; *.wav|MP3|*.mp3|WAV|*.wav|MIDI|*.mid</translation>
    </message>
    <message>
        <source>Záložky</source>
        <translation>Registerkarten</translation>
    </message>
    <message>
        <source>Hodiny</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Stopky</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Vypínač PC</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Historie spuštění programu</source>
        <translation>Programmläufe</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Doba po kterou dnes běží program:</source>
        <translation>Laufzeit des Programms heute:</translation>
    </message>
    <message>
        <source>Celková doba naměřená programem:</source>
        <translation>Insgesamt gemessene Zeit:</translation>
    </message>
    <message>
        <source>dny:hod:min:sek</source>
        <translation>Tage:Std:Min:Sek</translation>
    </message>
    <message>
        <source>Skiny</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>Skiny – vybrat vzhled hodin…</source>
        <translation>Skins – Zifferblatt wählen…</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Poznámky</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Otevře okno pro uložení času</source>
        <translation>Fenster zum Speichern der Zeit öffnen</translation>
    </message>
    <message>
        <source>Uložit čas…</source>
        <translation>Zeit speichern…</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Uložené časy</source>
        <translation>Gespeicherte Zeiten</translation>
    </message>
    <message>
        <source>Upravit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Otevře okno pro úpravu dané položky</source>
        <translation>Ausgewählten Eintrag in einem Fenster ändern</translation>
    </message>
    <message>
        <source>Smazat</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Smaže vybranou položku</source>
        <translation>Ausgewählten Eintrag löschen</translation>
    </message>
    <message>
        <source>Smazat vše</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Vymaže celý seznam</source>
        <translation>Gesamte Liste leeren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Načíst do stopek</source>
        <translation>In Stoppuhr laden</translation>
    </message>
    <message>
        <source>Vyberte způsob zapnutí alarmu: </source>
        <translation>Wählen Sie, wie der Alarm ausgelöst wird: </translation>
    </message>
    <message>
        <source>Zapnout v zadaný čas</source>
        <translation>Zu einer festen Uhrzeit</translation>
    </message>
    <message>
        <source>Zapnout pomocí časovače</source>
        <translation>Nach Ablauf eines Timers</translation>
    </message>
    <message>
        <source>Při spuštění alarmu použít melodii</source>
        <translation>Melodie beim Alarm abspielen</translation>
    </message>
    <message>
        <source>Změnit melodii</source>
        <translation>Melodie ändern</translation>
    </message>
    <message>
        <source>Datum alarmu</source>
        <translation>Alarmdatum</translation>
    </message>
    <message>
        <source>Zapnout časovač</source>
        <translation>Timer starten</translation>
    </message>
    <message>
        <source>Čas alarmu</source>
        <translation>Alarmzeit</translation>
    </message>
    <message>
        <source>Melodie:</source>
        <translation>Melodie:</translation>
    </message>
    <message>
        <source>Do spuštění alarmu zbývá:</source>
        <translation>Zeit bis zum Alarm:</translation>
    </message>
    <message>
        <source>Datum vypnutí</source>
        <translation>Ausschaltdatum</translation>
    </message>
    <message>
        <source>Vyberte způsob vypnutí</source>
        <translation>Wählen Sie, wann ausgeschaltet wird</translation>
    </message>
    <message>
        <source>Vypnout v zadaný čas</source>
        <translation>Zu einer festen Uhrzeit</translation>
    </message>
    <message>
        <source>Vypnout pomocí časovače</source>
        <translation>Nach Ablauf eines Timers</translation>
    </message>
    <message>
        <source>Jištěné vypnutí</source>
        <translation>Erzwungenes Ausschalten</translation>
    </message>
    <message>
        <source>U některých systémů Windows nemusí dojít k úspěšnému vypnutí PC. Proto pokud se tak stane, zatrhněte toto políčko a PC by se měl už určitě vypnout.</source>
        <translation>Auf manchen Systemen schaltet sich der Computer nicht richtig aus. Aktivieren Sie in diesem Fall dieses Feld, um das Ausschalten zu erzwingen.</translation>
    </message>
    <message>
        <source>Čas vypnutí</source>
        <translation>Ausschaltzeit</translation>
    </message>
    <message>
        <source>Vypnout</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Restartovat</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Odhlásit se</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Co provést</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Do vypnutí počítače zbývá:</source>
        <translation>Zeit bis zum Ausschalten:</translation>
    </message>
    <message>
        <source>- použijte jen v případě, když normální vypínání nefunguje</source>
        <translation>- nur verwenden, wenn das normale Ausschalten nicht funktioniert</translation>
    </message>
    <message>
        <source>Spuštěno                         Ukončeno                         Naměřeno (celkem / za den)</source>
        <translation>Gestartet                         Beendet                            Gemessen (gesamt / Tag)</translation>
    </message>
    <message>
        <source>Spouštění programu při startu Windows</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Přidat do registru</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Přidá odkaz do registru tak, že se program bude spouštět sám při</source>
        <translation>Legt einen Autostart-Eintrag an, damit das Programm bei jeder</translation>
    </message>
    <message>
        <source>startu Windows</source>
        <translation>Anmeldung von selbst startet</translation>
    </message>
    <message>
        <source>Odebrat z registru</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Pokud jste přidali do registru odkaz na tento program, tak tímto tlačítkem jej opět odeberete</source>
        <translation>Wenn Sie den Autostart für dieses Programm aktiviert haben, schaltet diese Schaltfläche ihn wieder ab</translation>
    </message>
    <message>
        <source>Odebere odkaz tohoto programu z registru systému Windows</source>
        <translation>Entfernt den Autostart-Eintrag dieses Programms</translation>
    </message>
    <message>
        <source>Uzavírání aplikace</source>
        <translation>Schließen des Fensters</translation>
    </message>
    <message>
        <source>Při zavření (pomocí křížku vpravo nahoře) aplikaci minimalizovat</source>
        <translation>Beim Schließen des Fensters in den Infobereich minimieren statt beenden</translation>
    </message>
    <message>
        <source>&amp;Soubor</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Graf doby běhu…</source>
        <translation>&amp;Laufzeitdiagramm…</translation>
    </message>
    <message>
        <source>&amp;Minimalizovat</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Ukončit program</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Nápověda</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Nápověda k programu</source>
        <translation>&amp;Tempik-Hilfe</translation>
    </message>
    <message>
        <source>&amp;O aplikaci...</source>
        <translation>&amp;Über Tempik…</translation>
    </message>
    <message>
        <source>Zobrazit</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Zrušit vypnutí</source>
        <translation>Ausschalten abbrechen</translation>
    </message>
    <message>
        <source>Ukončit program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Sdílení mezi počítači</source>
        <translation>Teilen zwischen Computern</translation>
    </message>
    <message>
        <source>Sdílená složka pro více počítačů…</source>
        <translation>Gemeinsamer Ordner für mehrere Computer…</translation>
    </message>
    <message>
        <source>Zvolí složku, kterou synchronizujete mezi svými počítači (Syncthing, Nextcloud, síťový disk)</source>
        <translation>Wählt einen Ordner, den Sie zwischen Ihren Computern synchronisieren (Syncthing, Nextcloud, Netzlaufwerk)</translation>
    </message>
    <message>
        <source>Nesdílet</source>
        <translation>Nicht teilen</translation>
    </message>
    <message>
        <source>Přestane zapisovat do sdílené složky a číst z ní</source>
        <translation>Hört auf, in den gemeinsamen Ordner zu schreiben und aus ihm zu lesen</translation>
    </message>
    <message>
        <source>&amp;Název počítače:</source>
        <translation>Computer&amp;name:</translation>
    </message>
    <message>
        <source>Název počítače</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>Sdílená složka pro více počítačů</source>
        <translation>Gemeinsamer Ordner für mehrere Computer</translation>
    </message>
    <message>
        <source>Nesdílí se</source>
        <translation>Nicht geteilt</translation>
    </message>
    <message>
        <source>Z toho počítač spal:</source>
        <translation>Davon im Ruhezustand:</translation>
    </message>
    <message>
        <source>Navíc počítač spal:</source>
        <translation>Dazu im Ruhezustand:</translation>
    </message>
    <message>
        <source>Doba běhu</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Počítat i dobu spánku</source>
        <translation>Ruhezustand als Laufzeit zählen</translation>
    </message>
</context>
<context>
    <name>TfrmOAplikaci</name>
    <message>
        <source>O aplikaci  Tempik 2.1</source>
        <translation>Über Tempik 2.1</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Tempik 2.1  -  Kvarton 2.1
Autor: tým Tempik
Verze 2.1 pro Linux
E-mail:  tym@tempik.example
WWW:  </source>
        <translation>Tempik 2.1  -  Kvarton 2.1
Autor: das Tempik-Team
Version 2.1 für Linux
E-Mail:  tym@tempik.example
Web:  </translation>
    </message>
    <message>
        <source>
Datum: 18.9.2005</source>
        <translation>
Datum: 18.9.2005</translation>
    </message>
    <message>
        <source>Více informací se dozvíte v nápovědě,</source>
        <translation>Mehr erfahren Sie in der Hilfe,</translation>
    </message>
    <message>
        <source>nebo na WWW stránkách autora:</source>
        <translation>oder auf der Website des Autors:</translation>
    </message>
    <message>
        <source>Otevře WWW stránky autora v prohlížeči</source>
        <translation>Öffnet die Website des Autors im Browser</translation>
    </message>
</context>
<context>
    <name>TfrmStopky</name>
    <message>
        <source>Stopky</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Poznámky:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Sem si můžete vložit libovolnou poznámku (např. co jste měřili)</source>
        <translation>Hier können Sie eine beliebige Notiz eingeben (z. B. was Sie gemessen haben)</translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source> (běží)</source>
        <translation> (läuft)</translation>
    </message>
</context>
<context>
    <name>TrayTip</name>
    <message>
        <source>Tempik 2.1; dnes program běží: </source>
        <extracomment>tray tip, followed by the run time &quot;000 : 00 : 00 : 00&quot;; the whole tip fits 63 characters</extracomment>
        <translation>Tempik 2.1; Laufzeit heute: </translation>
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
        <translation>%1, Ruhezustand %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Program Tempik už běží nad složkou s daty %1, ale neodpovídá. Tento druhý start proto končí, aby se data nepřepsala.</source>
        <translation>Tempik läuft bereits für den Datenordner %1, antwortet aber nicht. Dieser zweite Start endet deshalb, damit die Daten nicht überschrieben werden.</translation>
    </message>
</context>
</TS>
