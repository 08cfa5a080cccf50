<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="cs">
<context>
    <name>Autostart</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Der Autostart-Ordner %1 kann nicht angelegt werden</translation>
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
        <translation>Das Tempik für den Datenordner %1 hat sich nicht beendet.</translation>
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
        <translation>Zeigt das Fenster des Tempik, das für diesen Datenordner läuft; läuft keines, wird es mit geöffnetem Fenster gestartet.</translation>
    </message>
    <message>
        <source>Ukončí program, který běží nad touto složkou s daty (s uložením jeho dat), a počká, až skončí.</source>
        <translation>Beendet das Tempik, das für diesen Datenordner läuft (es speichert seine Daten), und wartet, bis es beendet ist.</translation>
    </message>
    <message>
        <source>Hodiny, stopky, budík, časovač vypnutí a měřič doby běhu počítače v oznamovací oblasti panelu. Bez přepínačů se spustí skrytý v oznamovací oblasti.</source>
        <translation>Uhr, Stoppuhr, Wecker, Abschalt-Timer und Laufzeitmesser des Computers im Systembereich der Leiste. Ohne Optionen startet es versteckt im Systembereich.</translation>
    </message>
    <message>
        <source>Neznámý argument „%1“.</source>
        <translation>Unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>Přepínače --show a --quit nelze použít zároveň.</source>
        <translation>Die Optionen --show und --quit können nicht zusammen verwendet werden.</translation>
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
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>LogindSession</name>
    <message>
        <source>Not connected to the system bus</source>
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
        <translation>an Stelle der Datei steht ein Ordner</translation>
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
    <message>
        <source>nevytvořil přehrávač</source>
        <translation>es hat keinen Player erzeugt</translation>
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
        <translation>An Stelle der Datei steht ein Ordner.</translation>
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
</context>
<context>
    <name>PictureLoader</name>
    <message>
        <source>Obrázek JPEG nelze načíst: %1</source>
        <translation>Das JPEG-Bild kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Unbekannte Dateiendung für Bilder (.%1)</translation>
    </message>
    <message>
        <source>Soubor %1 není platný obrázek</source>
        <translation>Die Datei %1 ist kein gültiges Bild</translation>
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
        <translation>Das Ausschalten verzögert: </translation>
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
    <name>main</name>
    <message>
        <source>Program Tempik už běží nad složkou s daty %1, ale neodpovídá. Tento druhý start proto končí, aby se data nepřepsala.</source>
        <translation>Tempik läuft bereits für den Datenordner %1, antwortet aber nicht. Dieser zweite Start endet deshalb, damit die Daten nicht überschrieben werden.</translation>
    </message>
</context>
</TS>
