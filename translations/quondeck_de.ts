<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutFacts</name>
    <message>
        <source>Quondeck contacts its website only to check for updates: at startup, unless turned off in Settings › General, and when you choose Check for Updates…. %1 It sends no identifier, no file names, nothing about what you do in the app.</source>
        <extracomment>The About window&apos;s privacy statement; %1 is the settings&apos; note on what the check sends.</extracomment>
        <translation>Quondeck kontaktiert seine Website nur, um nach Updates zu suchen: beim Start, sofern nicht unter Einstellungen › Allgemein abgeschaltet, und wenn Sie „Nach Updates suchen…“ wählen. %1 Es sendet keine Kennung, keine Dateinamen und nichts darüber, was Sie in der App tun.</translation>
    </message>
    <message>
        <source>Quondeck contacts no server: this build has no update check, and the app sends nothing about you, your files or what you do in it.</source>
        <extracomment>The About window&apos;s privacy statement in a build without the update check.</extracomment>
        <translation>Quondeck kontaktiert keinen Server: Diese Version hat keine Update-Prüfung, und die App sendet nichts über Sie, Ihre Dateien oder das, was Sie darin tun.</translation>
    </message>
    <message>
        <source>Includes third-party software: see Acknowledgements… below.</source>
        <extracomment>The About window&apos;s first section.</extracomment>
        <translation>Enthält Software von Drittanbietern: siehe „Danksagungen…“ unten.</translation>
    </message>
    <message>
        <source>No warranty.</source>
        <extracomment>Heading of the About window&apos;s warranty section; the full stops are not shown.</extracomment>
        <translation>Keine Gewährleistung.</translation>
    </message>
    <message>
        <source>Quondeck is provided “as is”, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall the author be liable for any claim, damages — loss of data included — or other liability, whether in an action of contract, tort or otherwise, arising from, out of or in connection with the software or its use. You use it at your own risk.</source>
        <extracomment>The About window&apos;s warranty section.</extracomment>
        <translation>Quondeck wird „wie besehen“ bereitgestellt, ohne jegliche ausdrückliche oder stillschweigende Gewährleistung, einschließlich, aber nicht beschränkt auf die Gewährleistung der Marktgängigkeit, der Eignung für einen bestimmten Zweck und der Nichtverletzung von Rechten Dritter. In keinem Fall haftet der Autor für Ansprüche, Schäden – Datenverlust eingeschlossen – oder sonstige Haftung, sei es aus Vertrag, unerlaubter Handlung oder anderweitig, die sich aus oder in Verbindung mit der Software oder ihrer Nutzung ergeben. Die Nutzung erfolgt auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Privacy.</source>
        <extracomment>Heading of the About window&apos;s privacy section; the full stops are not shown.</extracomment>
        <translation>Datenschutz.</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner while a host is being reached; %1 is the host.</extracomment>
        <translation>Verbindung zu %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner while a folder is read; %1 is the folder&apos;s name.</extracomment>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Reading %1 on %2…</source>
        <extracomment>Busy banner while a remote folder is read; %1 is the folder&apos;s name, %2 the host.</extracomment>
        <translation>%1 auf %2 wird gelesen…</translation>
    </message>
    <message>
        <source>Extracting %1…</source>
        <extracomment>Busy banner while an archive member is unpacked for the preview; %1 is its name.</extracomment>
        <translation>%1 wird entpackt…</translation>
    </message>
    <message>
        <source>Downloading %1 from %2…</source>
        <extracomment>Busy banner while a remote file is fetched for the preview; %1 is its name, %2 the host.</extracomment>
        <translation>%1 wird von %2 heruntergeladen…</translation>
    </message>
</context>
<context>
    <name>ActivityBanner</name>
    <message>
        <source>Stop</source>
        <extracomment>Button of the busy banner that stops the work it shows.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds a busy banner has been shown, as in &quot;7 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>AppMode</name>
    <message>
        <source>New Files Tab</source>
        <extracomment>Menu item that opens a new tab showing two file panels</extracomment>
        <translation>Neuer Dateien-Tab</translation>
    </message>
    <message>
        <source>New SQL Tab</source>
        <extracomment>Menu item that opens a new tab with the SQL client</extracomment>
        <translation>Neuer SQL-Tab</translation>
    </message>
    <message>
        <source>New Terminal Tab</source>
        <extracomment>Menu item that opens a new tab with a terminal</extracomment>
        <translation>Neuer Terminal-Tab</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>Menu item that shows the next Files tab, or opens one</extracomment>
        <translation>Zu einem Dateien-Tab</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>Menu item that shows the next SQL tab, or opens one</extracomment>
        <translation>Zu einem SQL-Tab</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>Menu item that shows the next Terminal tab, or opens one</extracomment>
        <translation>Zu einem Terminal-Tab</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>A kind of tab</extracomment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>A kind of tab</extracomment>
        <translation>Terminal</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Follow system</source>
        <extracomment>Theme setting</extracomment>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme setting</extracomment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme setting</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Colour preset</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Petrol</source>
        <extracomment>Colour preset: a dark blue-green</extracomment>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>Colour preset</extracomment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>Colour preset</extracomment>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Left List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Linke Liste</translation>
    </message>
    <message>
        <source>Right List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Rechte Liste</translation>
    </message>
    <message>
        <source>Left Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Linke Vorschau</translation>
    </message>
    <message>
        <source>Right Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Rechte Vorschau</translation>
    </message>
    <message>
        <source>Databases and Tables</source>
        <extracomment>Settings › Colours: the SQL tab&apos;s navigator</extracomment>
        <translation>Datenbanken und Tabellen</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>Settings › Colours: the SQL tab&apos;s rows and output</extracomment>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>SQL Editor</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>SQL-Editor</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>Colour preset</extracomment>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Graphite</source>
        <extracomment>Colour preset</extracomment>
        <translation>Graphit</translation>
    </message>
    <message>
        <source>Wine</source>
        <extracomment>Colour preset</extracomment>
        <translation>Wein</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>Colour preset</extracomment>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Plum</source>
        <extracomment>Colour preset</extracomment>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Sand</source>
        <extracomment>Colour preset</extracomment>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Mint</source>
        <extracomment>Colour preset</extracomment>
        <translation>Minze</translation>
    </message>
    <message>
        <source>Sky</source>
        <extracomment>Colour preset</extracomment>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Lavender</source>
        <extracomment>Colour preset</extracomment>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Rose</source>
        <extracomment>Colour preset</extracomment>
        <translation>Rose</translation>
    </message>
</context>
<context>
    <name>ArchiveError</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <extracomment>An archive could not be opened. %1 is the archive&apos;s file name, %2 the reason.</extracomment>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Not in the archive: %1</source>
        <extracomment>%1 is a path inside an archive.</extracomment>
        <translation>Nicht im Archiv: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <extracomment>An archive could not be read. %1 is the archive&apos;s file name, %2 the reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” would be written through the link “%2”, outside the destination folder. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 a symbolic link inside the destination folder.</extracomment>
        <translation>Entpacken abgebrochen: „%1“ würde über den Link „%2“ außerhalb des Zielordners geschrieben. Das Archiv wurde womöglich gezielt so erstellt.</translation>
    </message>
    <message>
        <source>Files from an archive aren’t extracted to “%1”. For safety, Quondeck extracts only into folders inside your home folder, and never into %2. Extract them into a folder in your home first, then copy them from there.</source>
        <extracomment>%1 is the refused destination folder; %2 lists the folders of the home that are refused always, as &quot;~/.ssh, ~/.gnupg and ~/.config/autostart&quot;.</extracomment>
        <translation>Dateien aus einem Archiv werden nicht nach „%1“ entpackt. Aus Sicherheitsgründen entpackt Quondeck nur in Ordner innerhalb Ihres persönlichen Ordners und nie nach %2. Entpacken Sie sie zuerst in einen Ordner in Ihrem persönlichen Ordner und kopieren Sie sie dann von dort.</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” is a hard link to “%2”, which this extraction did not write. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 the path its hard link names.</extracomment>
        <translation>Entpacken abgebrochen: „%1“ ist ein harter Link auf „%2“, das bei diesem Entpacken nicht geschrieben wurde. Das Archiv wurde womöglich gezielt so erstellt.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <extracomment>Reason an archive could not be opened.</extracomment>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>damaged archive</source>
        <extracomment>Reason an archive could not be read.</extracomment>
        <translation>beschädigtes Archiv</translation>
    </message>
    <message>
        <source>an entry holds more data than its header declares</source>
        <extracomment>Reason an archive could not be read: an entry holds more data than its header says.</extracomment>
        <translation>ein Eintrag enthält mehr Daten, als sein Header angibt</translation>
    </message>
</context>
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>it is inside “%1”, which was not extracted</source>
        <extracomment>Why an archive entry was not extracted; %1 is the folder above it inside the archive.</extracomment>
        <translation>es liegt in „%1“, das nicht entpackt wurde</translation>
    </message>
    <message>
        <source>sockets are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>Sockets werden nicht entpackt</translation>
    </message>
    <message>
        <source>devices are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>Gerätedateien werden nicht entpackt</translation>
    </message>
    <message>
        <source>a file or link of that name is in the way</source>
        <extracomment>Why an archive folder was not extracted.</extracomment>
        <translation>eine Datei oder ein Link dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
</context>
<context>
    <name>CertificateQuestion</name>
    <message>
        <source>The certificate of %1 could not be verified</source>
        <extracomment>Title of the question whether to trust a server certificate the check refused; %1 is the host</extracomment>
        <translation>Das Zertifikat von %1 konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The names of a server certificate when it carries none</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Fingerprint (SHA-256):
%1

Names: %2

Trust it only when you know it is the server&apos;s own certificate, for example when its administrator gave you the same fingerprint. “%3” then accepts this certificate and no other; nothing has been sent yet.</source>
        <extracomment>Message of the question whether to trust a server certificate; %1 its SHA-256 fingerprint, %2 the names it is valid for, %3 the saved connection&apos;s name</extracomment>
        <translation>Fingerabdruck (SHA-256):
%1

Namen: %2

Vertrauen Sie ihm nur, wenn Sie wissen, dass es das eigene Zertifikat des Servers ist, etwa wenn dessen Administrator Ihnen denselben Fingerabdruck genannt hat. „%3“ akzeptiert dann dieses Zertifikat und kein anderes; bisher wurde nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>CloseAlert</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of the alert that says why the program cannot quit yet.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The confirming button of a question before closing a tab or pane in which work runs.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The cancelling button of that question.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ColoursPane</name>
    <message>
        <source>%1: background %2, text %3</source>
        <extracomment>Tooltip of a terminal colour preset: %1 its name, %2 and %3 colours such as #0B0073.</extracomment>
        <translation>%1: Hintergrund %2, Text %3</translation>
    </message>
</context>
<context>
    <name>ConverterPanes</name>
    <message>
        <source>ImageMagick:</source>
        <extracomment>Label of ImageMagick&apos;s path in the Image Conversion settings</extracomment>
        <translation>ImageMagick:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install imagemagick, or set the path above.</source>
        <extracomment>Status under ImageMagick&apos;s path when no tool is found; &quot;apt install imagemagick&quot; is a command</extracomment>
        <translation>Nicht gefunden. Installieren Sie es mit apt install imagemagick oder geben Sie oben den Pfad an.</translation>
    </message>
    <message>
        <source>Ghostscript:</source>
        <extracomment>Label of Ghostscript&apos;s path in the PDF Compression settings</extracomment>
        <translation>Ghostscript:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Status under Ghostscript&apos;s path when no tool is found; &quot;apt install ghostscript&quot; is a command</extracomment>
        <translation>Nicht gefunden. Installieren Sie es mit apt install ghostscript oder geben Sie oben den Pfad an.</translation>
    </message>
</context>
<context>
    <name>ConverterPresets</name>
    <message>
        <source>New Preset</source>
        <extracomment>Name of a preset the add button has just made</extracomment>
        <translation>Neue Vorlage</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy Path</source>
        <extracomment>Context menu item: the chosen items&apos; paths go to the clipboard</extracomment>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <extracomment>Context menu item: the chosen items&apos; names go to the clipboard</extracomment>
        <translation>Dateiname kopieren</translation>
    </message>
    <message>
        <source>Copy File Size</source>
        <extracomment>Context menu item: the chosen items&apos; sizes in bytes go to the clipboard</extracomment>
        <translation>Dateigröße kopieren</translation>
    </message>
    <message>
        <source>Copy File Modification Date</source>
        <extracomment>Context menu item: the chosen items&apos; modification dates go to the clipboard</extracomment>
        <translation>Änderungsdatum kopieren</translation>
    </message>
</context>
<context>
    <name>DataTree</name>
    <message>
        <source>… (nested deeper than 200 levels)</source>
        <extracomment>A data tree row standing for what is nested too deep to show.</extracomment>
        <translation>… (tiefer als 200 Ebenen verschachtelt)</translation>
    </message>
    <message>
        <source>… (the rest is not shown: the file is too large)</source>
        <extracomment>A data tree row ending a list that is cut short because the file is too large to show whole.</extracomment>
        <translation>… (der Rest wird nicht angezeigt: Die Datei ist zu groß)</translation>
    </message>
</context>
<context>
    <name>EditAlerts</name>
    <message>
        <source>&quot;%1&quot; was changed by someone else.</source>
        <extracomment>Question when the edited file changed on disk; %1 is the file&apos;s name.</extracomment>
        <translation>„%1“ wurde von jemand anderem geändert.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the question about a file changed on disk: keep editing.
----------
Button of the question about unsaved changes: editing goes on.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <extracomment>Button of the question about a file changed on disk: write over the other changes.</extracomment>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button of the question about a file changed on disk: drop the edit and read the file.</extracomment>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <extracomment>Question before unsaved changes in the preview are left; %1 is the file&apos;s name.</extracomment>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>The preview has changes that aren&apos;t saved. Without saving they are lost.</source>
        <extracomment>Informative text of that question.</extracomment>
        <translation>Die Vorschau enthält ungespeicherte Änderungen. Ohne Speichern gehen sie verloren.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of the question about unsaved changes.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <extracomment>Button of the question about unsaved changes: the changes are dropped.</extracomment>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>It changed since the preview read it. Saving now replaces those changes with yours; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question when the edited file changed on disk.</extracomment>
        <translation>Die Datei wurde geändert, seit die Vorschau sie gelesen hat. Speichern ersetzt jetzt diese Änderungen durch Ihre; Neu laden verwirft Ihre und zeigt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>It could not be checked for changes since the preview read it. Saving now may replace changes made by someone else; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question before saving a file on a host whose version could not be read.</extracomment>
        <translation>Es ließ sich nicht prüfen, ob die Datei geändert wurde, seit die Vorschau sie gelesen hat. Speichern kann jetzt Änderungen anderer ersetzen; Neu laden verwirft Ihre und zeigt die Datei, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>EditorEditing</name>
    <message>
        <source>New Editor</source>
        <extracomment>The name of a terminal command just added to the text editors</extracomment>
        <translation>Neuer Editor</translation>
    </message>
</context>
<context>
    <name>EntryCounts</name>
    <message>
        <source>1 file</source>
        <extracomment>Part of a sheet&apos;s headline: one file.</extracomment>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>Part of a sheet&apos;s headline: the number of files.</extracomment>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>1 directory</source>
        <extracomment>Part of a sheet&apos;s headline: one folder.</extracomment>
        <translation>1 Ordner</translation>
    </message>
    <message>
        <source>%1 directories</source>
        <extracomment>Part of a sheet&apos;s headline: the number of folders.</extracomment>
        <translation>%1 Ordner</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Quondeck can&apos;t rewrite %1 archives, so it can&apos;t delete inside them.</source>
        <extracomment>%1 is an archive format&apos;s name, such as ZIP or RAR.</extracomment>
        <translation>Quondeck kann %1-Archive nicht neu schreiben und darum nichts darin löschen.</translation>
    </message>
    <message>
        <source>rar couldn&apos;t delete: %1</source>
        <extracomment>%1 is the rar tool&apos;s output, or &quot;exit status&quot; and a number.</extracomment>
        <translation>rar konnte nicht löschen: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and deleting it would also delete “%2”. Nothing was deleted.</source>
        <extracomment>%1 is an entry name with * or ?, %2 another entry rar would delete with it.</extracomment>
        <translation>„%1“ enthält * oder ? im Namen, was rar als Muster liest; das Löschen würde auch „%2“ löschen. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Deleting inside a RAR archive needs RARLAB&apos;s rar command-line tool. Install it, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>Zum Löschen in einem RAR-Archiv wird das Befehlszeilenwerkzeug rar von RARLAB benötigt. Installieren Sie es oder tragen Sie bei geschlossenem Quondeck seinen Pfad als „rarBinary“ in %1 ein.</translation>
    </message>
    <message>
        <source>The archive changed while it was rewritten.</source>
        <extracomment>Why deleting inside an archive failed: someone else changed it meanwhile.</extracomment>
        <translation>Das Archiv wurde geändert, während es neu geschrieben wurde.</translation>
    </message>
    <message>
        <source>“%1” has other hard links: rewriting it would split them. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>„%1“ hat weitere harte Links: Neuschreiben würde sie trennen. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>“%1” belongs to another user: rewriting it would make it yours. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>„%1“ gehört einem anderen Benutzer: Neuschreiben würde es zu Ihrem machen. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>“%1” is a hard link to “%2” and would lose its data. Nothing was deleted.</source>
        <extracomment>%1 is an entry that stays, a hard link to %2, which was to be deleted.</extracomment>
        <translation>„%1“ ist ein harter Link auf „%2“ und würde seine Daten verlieren. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>No rar tool at %1. Install RARLAB&apos;s rar command-line tool there, or, with Quondeck closed, set its path as “rarBinary” in %2.</source>
        <extracomment>%1 is the configured path of the rar tool, %2 the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>Kein rar-Werkzeug unter %1. Installieren Sie dort das Befehlszeilenwerkzeug rar von RARLAB oder tragen Sie bei geschlossenem Quondeck seinen Pfad als „rarBinary“ in %2 ein.</translation>
    </message>
    <message>
        <source>Already exists: %1</source>
        <extracomment>%1 is the name of the archive already there.</extracomment>
        <translation>Existiert bereits: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and it would also take “%2” into the archive. Nothing was archived.</source>
        <extracomment>%1 is an item name with * or ?, %2 another item rar would take along.</extracomment>
        <translation>„%1“ enthält * oder ? im Namen, was rar als Muster liest; dadurch käme auch „%2“ ins Archiv. Es wurde nichts archiviert.</translation>
    </message>
    <message>
        <source>rar exited with %1.</source>
        <extracomment>%1 is the rar tool&apos;s exit status; its last output lines follow.</extracomment>
        <translation>rar wurde mit %1 beendet.</translation>
    </message>
    <message>
        <source>The items to compress must be in one directory.</source>
        <extracomment>Items for one RAR archive came from several folders.</extracomment>
        <translation>Die zu komprimierenden Elemente müssen in einem Ordner liegen.</translation>
    </message>
    <message>
        <source>ImageMagick was not found at %1. Install it (apt install imagemagick) or, with Quondeck closed, set its path as “magickBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “magickBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>ImageMagick wurde unter %1 nicht gefunden. Installieren Sie es (apt install imagemagick) oder tragen Sie bei geschlossenem Quondeck seinen Pfad als „magickBinary“ in %2 ein.</translation>
    </message>
    <message>
        <source>Ghostscript was not found at %1. Install it (apt install ghostscript) or, with Quondeck closed, set its path as “ghostscriptBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “ghostscriptBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>Ghostscript wurde unter %1 nicht gefunden. Installieren Sie es (apt install ghostscript) oder tragen Sie bei geschlossenem Quondeck seinen Pfad als „ghostscriptBinary“ in %2 ein.</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1.</source>
        <extracomment>%1 is the picture&apos;s file name.</extracomment>
        <translation>ImageMagick konnte %1 nicht umwandeln.</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>Ghostscript konnte %1 nicht komprimieren.</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1:</source>
        <extracomment>%1 is the picture&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>ImageMagick konnte %1 nicht umwandeln:</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1:</source>
        <extracomment>%1 is the document&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>Ghostscript konnte %1 nicht komprimieren:</translation>
    </message>
    <message>
        <source>%1 is not a JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 or ICO picture, so it was not converted.</source>
        <extracomment>%1 is a file name; the file was not handed to ImageMagick.</extracomment>
        <translation>%1 ist kein JPEG-, PNG-, GIF-, WebP-, TIFF-, BMP-, HEIC-, AVIF-, JPEG-2000- oder ICO-Bild und wurde daher nicht umgewandelt.</translation>
    </message>
    <message>
        <source>%1 does not begin as a PDF document, so it was not compressed.</source>
        <extracomment>%1 is a file name; the file was not handed to Ghostscript.</extracomment>
        <translation>%1 beginnt nicht wie ein PDF-Dokument und wurde daher nicht komprimiert.</translation>
    </message>
    <message>
        <source>“%1” is not a picture format: a format is 1 to 10 letters or digits, such as jpg.</source>
        <extracomment>%1 is the output format of an image preset as stored.</extracomment>
        <translation>„%1“ ist kein Bildformat: Ein Format besteht aus 1 bis 10 Buchstaben oder Ziffern, etwa jpg.</translation>
    </message>
    <message>
        <source>The suffix “%1” cannot be part of a file name.</source>
        <extracomment>%1 is the file-name suffix of a preset as stored.</extracomment>
        <translation>Die Endung „%1“ kann nicht Teil eines Dateinamens sein.</translation>
    </message>
    <message>
        <source>Could not connect.</source>
        <extracomment>A host could not be reached; ssh&apos;s own words may follow.</extracomment>
        <translation>Verbindung nicht möglich.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <extracomment>The connection to a host broke; details may follow.</extracomment>
        <translation>Die Verbindung wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The SFTP server said something unexpected. %1</source>
        <extracomment>%1 describes the reply that made no sense.</extracomment>
        <translation>Der SFTP-Server hat unerwartet geantwortet. %1</translation>
    </message>
    <message>
        <source>No such file on the host: %1</source>
        <extracomment>%1 is the name of the missing item.</extracomment>
        <translation>Keine solche Datei auf dem Host: %1</translation>
    </message>
    <message>
        <source>Permission denied on the host: %1</source>
        <extracomment>%1 is the name of the item.</extracomment>
        <translation>Zugriff verweigert auf dem Host: %1</translation>
    </message>
    <message>
        <source>The host refused: %1</source>
        <extracomment>%1 is the name of the item the host refused to act on.</extracomment>
        <translation>Der Host hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>No longer there: %1</source>
        <extracomment>A file operation&apos;s source went away; %1 is its name.</extracomment>
        <translation>Nicht mehr vorhanden: %1</translation>
    </message>
    <message>
        <source>Already exists at the destination: %1</source>
        <extracomment>%1 is the name of the item in the way.</extracomment>
        <translation>Existiert bereits am Ziel: %1</translation>
    </message>
    <message>
        <source>Source and destination are the same: %1</source>
        <extracomment>%1 is the item&apos;s name.</extracomment>
        <translation>Quelle und Ziel sind identisch: %1</translation>
    </message>
    <message>
        <source>“%1” can&apos;t go into itself: the destination is inside it.</source>
        <extracomment>%1 is the name of the folder being copied or moved.</extracomment>
        <translation>„%1“ kann nicht in sich selbst abgelegt werden: Das Ziel liegt darin.</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>%1 is the name as the user typed it.</extracomment>
        <translation>Kein gültiger Name: %1</translation>
    </message>
    <message>
        <source>Not moved: %1 is missing at the destination, so the original was kept.</source>
        <extracomment>%1 is the name of the moved item.</extracomment>
        <translation>Nicht verschoben: %1 fehlt am Ziel, daher wurde das Original behalten.</translation>
    </message>
    <message>
        <source>Not moved: %1 has %2 bytes at the destination instead of %3, so the original was kept.</source>
        <extracomment>%1 is the item&apos;s name, %2 the size found, %3 the size expected.</extracomment>
        <translation>Nicht verschoben: %1 hat am Ziel %2 Byte statt %3, daher wurde das Original behalten.</translation>
    </message>
    <message>
        <source>Not moved: %1 changed while it was being moved, so the original was kept.</source>
        <extracomment>%1 is the name of an item that was written to while it was being moved.</extracomment>
        <translation>Nicht verschoben: %1 wurde während des Verschiebens geändert, daher wurde das Original behalten.</translation>
    </message>
    <message>
        <source>1 item left out:</source>
        <extracomment>First line of the report of the one item an operation left out.</extracomment>
        <translation>1 Element ausgelassen:</translation>
    </message>
    <message>
        <source>%1 items left out:</source>
        <extracomment>First line of the report of items an operation left out; %1 is their number.</extracomment>
        <translation>%1 Elemente ausgelassen:</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One item an operation left out: %1 is its path, %2 the reason.</extracomment>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the report of items left out; %1 is the number of items not listed.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>An error of unknown kind.</extracomment>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>FileInfoPane</name>
    <message>
        <source>Kind</source>
        <extracomment>File information pane: row label, the file&apos;s type</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>File information pane: the exact size; %1 is the number of bytes with the locale&apos;s grouping</extracomment>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>File information pane: the short size (%1) followed by the exact one (%2)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>File information pane: row label, the file&apos;s birth time</extracomment>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Permissions</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Owner</source>
        <extracomment>File information pane: row label, the owner and the group</extracomment>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Link target</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Linkziel</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <source>“%1” is not an application that can be started.</source>
        <extracomment>%1 is the editor&apos;s desktop file, chosen in the settings</extracomment>
        <translation>„%1“ ist keine startbare Anwendung.</translation>
    </message>
    <message>
        <source>Could not start “%1”: %2</source>
        <extracomment>%1 is the editor&apos;s desktop file, %2 the system&apos;s reason</extracomment>
        <translation>„%1“ konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the system&apos;s reason (such as &quot;no application is registered&quot;)</extracomment>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a web address, %2 the system&apos;s reason (such as &quot;Operation not supported&quot; when there is no browser)</extracomment>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not start “%1”.</source>
        <extracomment>%1 is the editor program chosen in the settings</extracomment>
        <translation>„%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>FileSearchError</name>
    <message>
        <source>Invalid regular expression: %1</source>
        <extracomment>Find Files: the name pattern does not compile. %1 is the engine&apos;s own description.</extracomment>
        <translation>Ungültiger regulärer Ausdruck: %1</translation>
    </message>
    <message>
        <source>Hex bytes are pairs of digits 0–9 and A–F, spaces allowed.</source>
        <extracomment>Find Files: the content in hex mode is not a byte sequence.</extracomment>
        <translation>Hex-Bytes sind Paare aus den Ziffern 0–9 und A–F, Leerzeichen sind erlaubt.</translation>
    </message>
</context>
<context>
    <name>FileSearchQuery</name>
    <message>
        <source>containing bytes %1</source>
        <extracomment>Find Files summary of a search by bytes; %1 is the bytes as typed.</extracomment>
        <translation>mit den Bytes %1</translation>
    </message>
    <message>
        <source>containing “%1”</source>
        <extracomment>Find Files summary of a search by text; %1 is the text as typed.</extracomment>
        <translation>mit „%1“</translation>
    </message>
    <message>
        <source>every file</source>
        <extracomment>Find Files summary of a search without name or content.</extracomment>
        <translation>jede Datei</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>Name</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list, over both the exact and the short size</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: date and time together</extracomment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the permission bits, as &quot;rwxr-xr-x&quot;</extracomment>
        <translation>Rechte</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the user who owns the file</extracomment>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the group that owns the file</extracomment>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <extracomment>File list column, in the header&apos;s menu: the size in bytes</extracomment>
        <translation>Größe (Byte)</translation>
    </message>
    <message>
        <source>Size (short)</source>
        <extracomment>File list column, in the header&apos;s menu: the size as &quot;1.2 MB&quot;</extracomment>
        <translation>Größe (kurz)</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Eigentümer</translation>
    </message>
</context>
<context>
    <name>FilesCommands</name>
    <message>
        <source>Root mode</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Root-Modus</translation>
    </message>
    <message>
        <source>Work as root in the active panel, through sudo (asks for your password)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Im aktiven Panel als root arbeiten, über sudo (fragt nach Ihrem Passwort)</translation>
    </message>
    <message>
        <source>Leave root mode</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Root-Modus verlassen</translation>
    </message>
    <message>
        <source>Back to your own user in the active panel, in the same directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Zurück zum eigenen Benutzer im aktiven Panel, im selben Ordner</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Kurze Größen anzeigen</translation>
    </message>
    <message>
        <source>Swap the Size (bytes) and Size (short) columns — both lists</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Spalten „Größe (Byte)“ und „Größe (kurz)“ tauschen – in beiden Listen</translation>
    </message>
    <message>
        <source>Show exact sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Exakte Größen anzeigen</translation>
    </message>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Vorschau ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the preview pane for the current file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Vorschaubereich für die aktuelle Datei ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Vorschau im anderen Panel</translation>
    </message>
    <message>
        <source>The preview fills the other panel and follows this one&apos;s cursor</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Vorschau füllt das andere Panel und folgt dem Cursor dieses Panels</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Rohvorschau ein/aus</translation>
    </message>
    <message>
        <source>The file&apos;s own bytes — markup for an SVG, a hex dump for a PDF</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Bytes der Datei selbst – Markup bei SVG, Hex-Dump bei PDF</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mit Standardanwendung öffnen</translation>
    </message>
    <message>
        <source>Hand the selection to whatever the desktop opens it with; from a host or an archive, a copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Auswahl an die Anwendung übergeben, mit der der Desktop sie öffnet; von einem Host oder aus einem Archiv eine Kopie</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Terminal hier öffnen</translation>
    </message>
    <message>
        <source>Start the terminal application in the active panel&apos;s directory; on a host, ssh to it there</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Terminalanwendung im Ordner des aktiven Panels starten; auf einem Host per ssh dorthin</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Auswahl ins andere Panel kopieren oder dorthin, wo der Dialog es angibt</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Auswahl ins andere Panel verschieben oder dorthin, wo der Dialog es angibt</translation>
    </message>
    <message>
        <source>New folder</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Create a folder in the active panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einen Ordner im aktiven Panel anlegen</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Löschen (in den Papierkorb)</translation>
    </message>
    <message>
        <source>Send the selection to the Trash, so the file manager can undo it (also {#117}); on a host or inside an archive, delete it</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Auswahl in den Papierkorb verschieben, sodass der Dateimanager es rückgängig machen kann (auch {#117}); auf einem Host oder in einem Archiv löschen</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Delete the selection without the Trash, after a red warning (also {⇧⌘#51}, {⇧#100}); it can&apos;t be undone</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Auswahl ohne Papierkorb löschen, nach einer roten Warnung (auch {⇧⌘#51}, {⇧#100}); nicht rückgängig zu machen</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ordnergröße berechnen</translation>
    </message>
    <message>
        <source>Sum this directory, or every directory here from &quot;..&quot;</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Diesen Ordner summieren oder, auf „..“, jeden Ordner hier</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ordner neu einlesen</translation>
    </message>
    <message>
        <source>Re-read the active panel and drop the sizes it computed</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Das aktive Panel neu einlesen und die berechneten Größen verwerfen</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Anderes Panel hierher synchronisieren</translation>
    </message>
    <message>
        <source>Make the opposite panel show this panel&apos;s directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Im gegenüberliegenden Panel den Ordner dieses Panels zeigen</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Pfade in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>The absolute paths of the selection, one per line</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die absoluten Pfade der Auswahl, einer pro Zeile</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Bearbeitung der Vorschau speichern</translation>
    </message>
    <message>
        <source>Write the changes made in the preview (its pencil) to the file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die in der Vorschau (mit ihrem Stift) gemachten Änderungen in die Datei schreiben</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ordner vergleichen (rekursiv)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, every level down, ~/.diffignore applied</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ordner dieses Panels gegen den des anderen, über alle Ebenen, mit ~/.diffignore</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ordner vergleichen (nicht rekursiv)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, only what is directly in them</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ordner dieses Panels gegen den des anderen, nur was direkt darin liegt</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Datei vergleichen</translation>
    </message>
    <message>
        <source>The file under the cursor against the one of the same name across</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Datei unter dem Cursor gegen die gleichnamige gegenüber</translation>
    </message>
    <message>
        <source>View as list</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Als Liste anzeigen</translation>
    </message>
    <message>
        <source>The active panel as a list with columns</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Das aktive Panel als Liste mit Spalten</translation>
    </message>
    <message>
        <source>View as thumbnails</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Als Miniaturbilder anzeigen</translation>
    </message>
    <message>
        <source>The active panel as a grid of thumbnails; their size with the slider at its foot, {⌘+} / {⌘-} or {⌘} + scroll</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Das aktive Panel als Raster von Miniaturbildern; deren Größe mit dem Schieberegler darunter, {⌘+} / {⌘-} oder {⌘} + Scrollen</translation>
    </message>
    <message>
        <source>Connect to SFTP host…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mit SFTP-Host verbinden…</translation>
    </message>
    <message>
        <source>Show a host&apos;s directory in the active panel, over ssh</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einen Ordner eines Hosts im aktiven Panel zeigen, über ssh</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Bring the active panel back from the host to this computer</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Das aktive Panel vom Host zurück auf diesen Computer holen</translation>
    </message>
    <message>
        <source>Git pull</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git pull</translation>
    </message>
    <message>
        <source>git pull in the repository the active panel stands in, as the bar&apos;s button</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>git pull im Repository des aktiven Panels, wie die Schaltfläche der Leiste</translation>
    </message>
    <message>
        <source>Git commit…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git commit…</translation>
    </message>
    <message>
        <source>Pick the changed files, write the message, commit — and push if you like</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Geänderte Dateien wählen, Nachricht schreiben, committen – und auf Wunsch pushen</translation>
    </message>
    <message>
        <source>Git push</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git push</translation>
    </message>
    <message>
        <source>git push in the repository the active panel stands in; sets the upstream when there is none</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>git push im Repository des aktiven Panels; setzt den Upstream, wenn keiner gesetzt ist</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Befehlsmenü</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Diese Palette öffnen</translation>
    </message>
    <message>
        <source>Find files</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>By name, wildcards or a regular expression, by text or hex bytes inside, into archives too</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Nach Name, Platzhaltern oder regulärem Ausdruck, nach Text oder Hex-Bytes im Inhalt, auch in Archiven</translation>
    </message>
    <message>
        <source>Find in the preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>In der Vorschau suchen</translation>
    </message>
    <message>
        <source>Search the text the preview shows: case, whole words, regular expressions</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Den Text der Vorschau durchsuchen: Groß-/Kleinschreibung, ganze Wörter, reguläre Ausdrücke</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>The next match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Der nächste Treffer der Suchleiste der Vorschau</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>The previous match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Der vorige Treffer der Suchleiste der Vorschau</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>One point larger, or larger thumbnails in a grid; {⌘} + scroll does the same</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einen Punkt größer oder größere Miniaturbilder im Raster; {⌘} + Scrollen tut dasselbe</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>One point smaller, or smaller thumbnails in a grid</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einen Punkt kleiner oder kleinere Miniaturbilder im Raster</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Design, Namensreihenfolge, Listenschrift und Farben</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Beenden, wie F10 in jedem Commander</translation>
    </message>
</context>
<context>
    <name>GitAction</name>
    <message>
        <source>Pull</source>
        <extracomment>git action</extracomment>
        <translation>Pull</translation>
    </message>
    <message>
        <source>Commit…</source>
        <extracomment>git action</extracomment>
        <translation>Commit…</translation>
    </message>
    <message>
        <source>Push</source>
        <extracomment>git action</extracomment>
        <translation>Push</translation>
    </message>
    <message>
        <source>Pulling…</source>
        <extracomment>Shown in the git bar while a pull runs.</extracomment>
        <translation>Pull läuft…</translation>
    </message>
    <message>
        <source>Committing…</source>
        <extracomment>Shown in the git bar while a commit runs.</extracomment>
        <translation>Commit läuft…</translation>
    </message>
    <message>
        <source>Pushing…</source>
        <extracomment>Shown in the git bar while a push runs.</extracomment>
        <translation>Push läuft…</translation>
    </message>
    <message>
        <source>git pull: bring the branch up to date with its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Pull button.</extracomment>
        <translation>git pull: den Branch auf den Stand seines Upstreams bringen</translation>
    </message>
    <message>
        <source>Pick the changes to add, write the message, commit — and push, if you like</source>
        <extracomment>Tooltip of the git bar&apos;s Commit button.</extracomment>
        <translation>Die aufzunehmenden Änderungen wählen, Nachricht schreiben, committen – und auf Wunsch pushen</translation>
    </message>
    <message>
        <source>git push: send the branch&apos;s commits to its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Push button.</extracomment>
        <translation>git push: die Commits des Branches an seinen Upstream senden</translation>
    </message>
</context>
<context>
    <name>GitRun</name>
    <message>
        <source>Stopped</source>
        <extracomment>A git run the user stopped.</extracomment>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Output truncated at %1 bytes</source>
        <extracomment>%1 is the byte limit, written with digit grouping.</extracomment>
        <translation>Ausgabe bei %1 Byte abgeschnitten</translation>
    </message>
    <message>
        <source>git exited with %1</source>
        <extracomment>%1 is git&apos;s exit status.</extracomment>
        <translation>git wurde mit %1 beendet</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A git run that printed nothing.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The output window of a git run the user stopped.</extracomment>
        <translation>Gestoppt.</translation>
    </message>
    <message>
        <source>(nothing printed)</source>
        <extracomment>The output window of a git run that printed nothing.</extracomment>
        <translation>(keine Ausgabe)</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <extracomment>%1 is the program&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht ausgeführt werden: %2</translation>
    </message>
</context>
<context>
    <name>HexEditing</name>
    <message>
        <source>Typing</source>
        <extracomment>Undo action name: bytes typed in the hex editor</extracomment>
        <translation>Tippen</translation>
    </message>
</context>
<context>
    <name>ImageInfo</name>
    <message>
        <source>Path</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Image information: row label, the file&apos;s type</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Image information: the size row&apos;s value; %1 is the number of bytes with the locale&apos;s grouping</extracomment>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Image information: section title</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>Image information: row label, the picture&apos;s format</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Frames</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>Image information: section title</extracomment>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>%1 bytes of data</source>
        <extracomment>Image information: a value that is raw bytes; %1 is their count</extracomment>
        <translation>%1 Byte Daten</translation>
    </message>
</context>
<context>
    <name>ImagePreset</name>
    <message>
        <source>original size</source>
        <extracomment>Image preset summary: the picture keeps its size</extracomment>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>Image preset summary: a side of the size box that follows the picture&apos;s proportions</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>quality %1</source>
        <extracomment>Image preset summary; %1 is the compression quality (1 to 100)</extracomment>
        <translation>Qualität %1</translation>
    </message>
</context>
<context>
    <name>KeyAction</name>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Vorschau ein/aus</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Vorschau im anderen Panel</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Rohvorschau ein/aus</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mit Standardanwendung öffnen</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Terminal hier öffnen</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>New folder</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Löschen (in den Papierkorb)</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ordnergröße berechnen</translation>
    </message>
    <message>
        <source>Compute directory size again</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ordnergröße neu berechnen</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ordner neu einlesen</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Anderes Panel hierher synchronisieren</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Pfade in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Bearbeitung der Vorschau speichern</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ordner vergleichen (rekursiv)</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ordner vergleichen (nicht rekursiv)</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Datei vergleichen</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Kurze Größen anzeigen</translation>
    </message>
    <message>
        <source>View as list</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Als Liste anzeigen</translation>
    </message>
    <message>
        <source>View as thumbnails</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Als Miniaturbilder anzeigen</translation>
    </message>
    <message>
        <source>Connect to SFTP host…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mit SFTP-Host verbinden…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Root mode</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Root-Modus</translation>
    </message>
    <message>
        <source>Git pull</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Git pull</translation>
    </message>
    <message>
        <source>Git commit…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Git commit…</translation>
    </message>
    <message>
        <source>Git push</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Git push</translation>
    </message>
    <message>
        <source>Open the folder or the file</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ordner oder Datei öffnen</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Go up to the parent</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Zum übergeordneten Ordner</translation>
    </message>
    <message>
        <source>Go to the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Zum anderen Panel</translation>
    </message>
    <message>
        <source>Mark and go to the next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Markieren und weiter</translation>
    </message>
    <message>
        <source>Mark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Per Maske markieren…</translation>
    </message>
    <message>
        <source>Mark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Per Maske markieren, auch Ordner…</translation>
    </message>
    <message>
        <source>Unmark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Markierung per Maske aufheben…</translation>
    </message>
    <message>
        <source>Unmark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Markierung per Maske aufheben, auch Ordner…</translation>
    </message>
    <message>
        <source>Invert the marks</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Markierung umkehren</translation>
    </message>
    <message>
        <source>Invert the marks, folders too</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Markierung umkehren, auch Ordner</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Zeilen anzeigen</translation>
    </message>
    <message>
        <source>Show structure</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Struktur anzeigen</translation>
    </message>
    <message>
        <source>SQL editor</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>SQL-Editor</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Neue Verbindung…</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Verbindung bearbeiten…</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Verbindung entfernen…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Split left and right</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Links und rechts teilen</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Oben und unten teilen</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Zum anderen Bereich</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Bereich schließen</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Terminalschrift in Listengröße</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Befehlsmenü</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Zu einem Dateien-Tab</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Zu einem SQL-Tab</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Zu einem Terminal-Tab</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Nächster Tab</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Vorheriger Tab</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>KeyboardSections</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Lists</source>
        <extracomment>Section of the keyboard settings: keys of the file lists</extracomment>
        <translation>Listen</translation>
    </message>
    <message>
        <source>SQL</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Tabs and application</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>Tabs und Anwendung</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>Run “%1”?</source>
        <extracomment>Title of the question before opening a program; %1 is its name.</extracomment>
        <translation>„%1“ ausführen?</translation>
    </message>
    <message>
        <source>Run %1 programs?</source>
        <extracomment>Title of the question before opening programs; %1 is how many.</extracomment>
        <translation>%1 Programme ausführen?</translation>
    </message>
    <message>
        <source>Opening these runs them as programs with your rights. Run them only if you trust where they come from.</source>
        <extracomment>Warning before opening programs or desktop launchers.</extracomment>
        <translation>Beim Öffnen werden diese als Programme mit Ihren Rechten ausgeführt. Führen Sie sie nur aus, wenn Sie ihrer Herkunft vertrauen.</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Button confirming that programs are run.</extracomment>
        <translation>Ausführen</translation>
    </message>
</context>
<context>
    <name>ListFontPane</name>
    <message>
        <source>Not installed — falling back to the system monospace face</source>
        <extracomment>The List Font pane&apos;s sample line when the chosen font is not installed.</extracomment>
        <translation>Nicht installiert – stattdessen die Festbreitenschrift des Systems</translation>
    </message>
</context>
<context>
    <name>LocalCopyRequest</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two parts of a list, as in &quot;2 files and 1 folder&quot;; %1 is the text so far, %2 the next part.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>1 folder</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 Ordner</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source> — %1 bytes%2 plus the folders&apos; contents</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 Byte%2 plus Inhalt der Ordner</translation>
    </message>
    <message>
        <source> — %1 bytes%2</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 Byte%2</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 is not one, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 is the place the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>Dies funktioniert mit Dateien auf dieser Festplatte. %1 gehört nicht dazu, daher kopiert Quondeck %2 in einen temporären Ordner hier%3.</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 are not, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 lists the places the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>Dies funktioniert mit Dateien auf dieser Festplatte. %1 gehören nicht dazu, daher kopiert Quondeck %2 in einen temporären Ordner hier%3.</translation>
    </message>
    <message>
        <source>Changes made to the copies don&apos;t go back.</source>
        <extracomment>The second paragraph of the local-copy question.</extracomment>
        <translation>Änderungen an den Kopien werden nicht zurückübertragen.</translation>
    </message>
    <message>
        <source>Copying %1 to this computer</source>
        <extracomment>Title of a running local copy; %1 is the item&apos;s name.</extracomment>
        <translation>%1 wird auf diesen Computer kopiert</translation>
    </message>
    <message>
        <source>Copying %1 items to this computer</source>
        <extracomment>Title of a running local copy; %1 is the number of items.</extracomment>
        <translation>%1 Elemente werden auf diesen Computer kopiert</translation>
    </message>
</context>
<context>
    <name>MenuPreview</name>
    <message>
        <source>Default App</source>
        <extracomment>The Open With previews&apos; entry when the default application is not known</extracomment>
        <translation>Standardanwendung</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>The Open With previews&apos; entry for the default application; %1 is its name</extracomment>
        <translation>%1 (Standard)</translation>
    </message>
</context>
<context>
    <name>NavigatorMenu</name>
    <message>
        <source>Refresh</source>
        <extracomment>SQL navigator context menu item: reads the list again.</extracomment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>SQL navigator context menu item on a connection not connected yet.</extracomment>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>SQL navigator context menu item on a connected connection.</extracomment>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Context menu item: open the database</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <extracomment>SQL navigator context menu item on a table: copies its name to the clipboard.</extracomment>
        <translation>Namen kopieren</translation>
    </message>
    <message>
        <source>Remove…</source>
        <extracomment>Context menu item: remove a saved SQL connection, after a question</extracomment>
        <translation>Entfernen…</translation>
    </message>
    <message>
        <source>Drop View…</source>
        <extracomment>Context menu item: drop the view on the server, after a question</extracomment>
        <translation>View löschen…</translation>
    </message>
    <message>
        <source>Drop Table…</source>
        <extracomment>Context menu item: drop the table on the server, after a question</extracomment>
        <translation>Tabelle löschen…</translation>
    </message>
    <message>
        <source>Drop %1 Views…</source>
        <extracomment>Context menu item: drop the selected views; %1 is their count</extracomment>
        <translation>%1 Views löschen…</translation>
    </message>
    <message>
        <source>Drop %1 Tables and Views…</source>
        <extracomment>Context menu item: drop the selected tables and views; %1 is their count</extracomment>
        <translation>%1 Tabellen und Views löschen…</translation>
    </message>
    <message>
        <source>Drop %1 Tables…</source>
        <extracomment>Context menu item: drop the selected tables; %1 is their count</extracomment>
        <translation>%1 Tabellen löschen…</translation>
    </message>
    <message>
        <source>New Connection…</source>
        <extracomment>Context menu item beside the rows of the SQL navigator: opens the connection sheet</extracomment>
        <translation>Neue Verbindung…</translation>
    </message>
    <message>
        <source>Edit Connection…</source>
        <extracomment>Context menu item of a saved connection: opens the connection sheet</extracomment>
        <translation>Verbindung bearbeiten…</translation>
    </message>
    <message>
        <source>Show Rows</source>
        <extracomment>Context menu item of a table: its rows in the workspace</extracomment>
        <translation>Zeilen anzeigen</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The acknowledgements are written into the program when it is built.</source>
        <extracomment>Shown in the Acknowledgements window when the program holds no acknowledgements.</extracomment>
        <translation>Die Danksagungen werden beim Erstellen des Programms hineingeschrieben.</translation>
    </message>
</context>
<context>
    <name>OpenWith</name>
    <message>
        <source>Open with the Default App</source>
        <extracomment>Context menu item on files</extracomment>
        <translation>Mit Standardanwendung öffnen</translation>
    </message>
    <message>
        <source>Open a Copy with the Default App</source>
        <extracomment>Context menu item on remote or archived files: they are copied here first</extracomment>
        <translation>Kopie mit Standardanwendung öffnen</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Submenu of the file context menu: the applications and editors to open the files with</extracomment>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Submenu of the file context menu: the web browsers to open the files with</extracomment>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Default App</source>
        <extracomment>The default application&apos;s item when the desktop names none</extracomment>
        <translation>Standardanwendung</translation>
    </message>
    <message>
        <source>Default App, on a Copy</source>
        <extracomment>The default application&apos;s item for remote or archived files, when the desktop names none</extracomment>
        <translation>Standardanwendung, mit einer Kopie</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the application the desktop opens the file with</extracomment>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>%1 (Default, on a Copy)</source>
        <extracomment>%1 is the application the desktop opens the file with; a copy of it is opened</extracomment>
        <translation>%1 (Standard, mit einer Kopie)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Verb: opening remote or archived files, asked before copying them here</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Verb: editing remote or archived files, asked before copying them here</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit This List…</source>
        <extracomment>Last item of the Open With submenu: opens the settings of these lists</extracomment>
        <translation>Diese Liste bearbeiten…</translation>
    </message>
</context>
<context>
    <name>OverwritePolicy</name>
    <message>
        <source>Waiting on you: %1</source>
        <extracomment>Shown as the current item of an operation while an overwrite question waits; %1 is the file name.</extracomment>
        <translation>Wartet auf Sie: %1</translation>
    </message>
</context>
<context>
    <name>PDFPreset</name>
    <message>
        <source>quality %1</source>
        <extracomment>PDF preset summary; %1 is the JPEG quality (1 to 100)</extracomment>
        <translation>Qualität %1</translation>
    </message>
    <message>
        <source>JPEGs kept</source>
        <extracomment>PDF preset summary: JPEG images in the document are not compressed again</extracomment>
        <translation>JPEGs beibehalten</translation>
    </message>
    <message>
        <source>grey</source>
        <extracomment>PDF preset summary: the document is converted to grey</extracomment>
        <translation>grau</translation>
    </message>
</context>
<context>
    <name>PaneColourMenu</name>
    <message>
        <source>Background Colour</source>
        <extracomment>Right-click submenu over a pane</extracomment>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Background colour: the theme&apos;s own</extracomment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Background colour: the standard one</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Other…</source>
        <extracomment>Background colour: pick any in the colour panel</extracomment>
        <translation>Andere…</translation>
    </message>
</context>
<context>
    <name>PanelListing</name>
    <message>
        <source>Cannot open %1 here.</source>
        <extracomment>A panel was asked to list a kind of place this build cannot open; %1 is the place.</extracomment>
        <translation>%1 kann hier nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>PanelMenus</name>
    <message>
        <source>No Presets</source>
        <extracomment>Context menu item: the submenu has no presets to offer</extracomment>
        <translation>Keine Vorlagen</translation>
    </message>
    <message>
        <source>Show in Preview</source>
        <extracomment>Context menu item on files: the preview pane shows the file</extracomment>
        <translation>In der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Show as Hex</source>
        <extracomment>Context menu item on files: the preview pane shows the file&apos;s bytes</extracomment>
        <translation>Als Hex anzeigen</translation>
    </message>
    <message>
        <source>Stop Previewing in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel stops showing the preview</extracomment>
        <translation>Vorschau im anderen Panel beenden</translation>
    </message>
    <message>
        <source>Preview in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel shows the preview</extracomment>
        <translation>Vorschau im anderen Panel</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>%n Element ins andere Panel kopieren</numerusform>
            <numerusform>%n Elemente ins andere Panel kopieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Element ins andere Panel kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>%n Element ins andere Panel verschieben</numerusform>
            <numerusform>%n Elemente ins andere Panel verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Element ins andere Panel verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to Trash</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>%n Element in den Papierkorb verschieben</numerusform>
            <numerusform>%n Elemente in den Papierkorb verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to Trash</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Element in den Papierkorb verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items</source>
        <extracomment>Context menu item on files where there is no Trash; %n is how many</extracomment>
        <translation>
            <numerusform>%n Element löschen</numerusform>
            <numerusform>%n Elemente löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <extracomment>Context menu item on one file where there is no Trash.</extracomment>
        <translation>Element löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items Permanently</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>%n Element endgültig löschen</numerusform>
            <numerusform>%n Elemente endgültig löschen</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item Permanently</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Element endgültig löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Context menu item on a file</extracomment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Context menu item on files: the desktop&apos;s file manager shows them selected
----------
Context menu item on a list&apos;s empty space: the desktop&apos;s file manager opens this folder</extracomment>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>Context menu item on files: the desktop&apos;s properties window for them</extracomment>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Add to Quick Access…</source>
        <extracomment>Context menu item on a file or folder: opens the sheet that adds it to the Quick Access places</extracomment>
        <translation>Zum Schnellzugriff hinzufügen…</translation>
    </message>
    <message>
        <source>Open in System Terminal</source>
        <extracomment>Context menu item on a list&apos;s empty space: the desktop&apos;s terminal application in this folder</extracomment>
        <translation>Im Systemterminal öffnen</translation>
    </message>
    <message>
        <source>Open in Terminal Tab</source>
        <extracomment>Context menu item on a list&apos;s empty space: a new terminal tab in this folder</extracomment>
        <translation>In Terminal-Tab öffnen</translation>
    </message>
    <message>
        <source>Go to the Left Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>Zum Ort des linken Panels wechseln</translation>
    </message>
    <message>
        <source>Go to the Right Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>Zum Ort des rechten Panels wechseln</translation>
    </message>
    <message>
        <source>Move the Left Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>Linkes Panel hierher holen</translation>
    </message>
    <message>
        <source>Move the Right Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>Rechtes Panel hierher holen</translation>
    </message>
    <message>
        <source>Hide Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>Vorschaubereich ausblenden</translation>
    </message>
    <message>
        <source>Show Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>Vorschaubereich einblenden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Context menu item on a list&apos;s empty space: the panel leaves its host</extracomment>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect to SFTP Host…</source>
        <extracomment>Context menu item on a list&apos;s empty space: opens the connect sheet</extracomment>
        <translation>Mit SFTP-Host verbinden…</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Context menu item that ends the program</extracomment>
        <translation>Quondeck beenden</translation>
    </message>
    <message>
        <source>View as List</source>
        <extracomment>Context menu item: the panel shows its items as a list with columns</extracomment>
        <translation>Als Liste anzeigen</translation>
    </message>
    <message>
        <source>View as Thumbnails</source>
        <extracomment>Context menu item: the panel shows its items as a grid of thumbnails</extracomment>
        <translation>Als Miniaturbilder anzeigen</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <extracomment>Context menu item: the folder itself goes on the clipboard</extracomment>
        <translation>Ordner kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Files</source>
        <extracomment>Context menu item: the files themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>%n Datei kopieren</numerusform>
            <numerusform>%n Dateien kopieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Folders</source>
        <extracomment>Context menu item: the folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>%n Ordner kopieren</numerusform>
            <numerusform>%n Ordner kopieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items</source>
        <extracomment>Context menu item: files and folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>%n Element kopieren</numerusform>
            <numerusform>%n Elemente kopieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to RAR Archive…</source>
        <extracomment>Context menu item on files: opens the sheet that makes a RAR archive of them</extracomment>
        <translation>Zu RAR-Archiv hinzufügen…</translation>
    </message>
    <message>
        <source>Convert to</source>
        <extracomment>Context menu submenu of image conversion presets</extracomment>
        <translation>Umwandeln in</translation>
    </message>
    <message>
        <source>ImageMagick Not Found (apt install imagemagick)</source>
        <extracomment>Disabled context menu item; &quot;apt install imagemagick&quot; is a command and stays as it is</extracomment>
        <translation>ImageMagick nicht gefunden (apt install imagemagick)</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <extracomment>Context menu submenu of PDF compression presets</extracomment>
        <translation>PDF komprimieren</translation>
    </message>
    <message>
        <source>Ghostscript Not Found (apt install ghostscript)</source>
        <extracomment>Disabled context menu item; &quot;apt install ghostscript&quot; is a command and stays as it is</extracomment>
        <translation>Ghostscript nicht gefunden (apt install ghostscript)</translation>
    </message>
    <message>
        <source>Eject “%1”</source>
        <extracomment>Context menu item; %1 is the volume&apos;s folder name</extracomment>
        <translation>„%1“ auswerfen</translation>
    </message>
    <message numerus="yes">
        <source>Eject %n Volumes</source>
        <extracomment>Context menu item; %n is how many volumes</extracomment>
        <translation>
            <numerusform>%n Datenträger auswerfen</numerusform>
            <numerusform>%n Datenträger auswerfen</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Presets…</source>
        <extracomment>Last item of the Convert to and Compress PDF submenus: opens the settings of their presets</extracomment>
        <translation>Vorlagen bearbeiten…</translation>
    </message>
</context>
<context>
    <name>PendingOperation</name>
    <message>
        <source>Copy?</source>
        <extracomment>Title of the question before a copy.</extracomment>
        <translation>Kopieren?</translation>
    </message>
    <message>
        <source>Move?</source>
        <extracomment>Title of the question before a move.</extracomment>
        <translation>Verschieben?</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <extracomment>Title of the question before moving items to the Trash.</extracomment>
        <translation>In den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Delete Permanently?</source>
        <extracomment>Title of the question before deleting local items without the Trash.</extracomment>
        <translation>Endgültig löschen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <extracomment>Title of the question before deleting items on a host or inside an archive.</extracomment>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button confirming a copy</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Button confirming a move</extracomment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <extracomment>Button confirming a move to the Trash.</extracomment>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <extracomment>Button confirming a deletion without the Trash.</extracomment>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button confirming a deletion on a host or inside an archive.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>Question before a copy; %1 is the item or count, %2 the destination.</extracomment>
        <translation>%1 nach %2 kopieren</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>Question before a move; %1 is the item or count, %2 the destination.</extracomment>
        <translation>%1 nach %2 verschieben</translation>
    </message>
    <message numerus="yes">
        <source>%1 goes to the Trash.</source>
        <extracomment>Question before moving to the Trash; %1 is the item or count (&quot;2 items&quot;), which the verb agrees with.</extracomment>
        <translation>
            <numerusform>%1 wird in den Papierkorb verschoben.</numerusform>
            <numerusform>%1 werden in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will be deleted without going through the Trash. This cannot be undone.</source>
        <extracomment>Warning before deleting local items; %1 is the item or count.</extracomment>
        <translation>Quondeck löscht %1 ohne Umweg über den Papierkorb. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <extracomment>Warning before deleting remote items; %1 is the item or count, %2 the host.</extracomment>
        <translation>Quondeck löscht %1 auf %2. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <comment>from an archive</comment>
        <extracomment>Warning before deleting items inside an archive; %1 is the item or count, %2 the archive&apos;s name.</extracomment>
        <translation>Quondeck löscht %1 aus %2. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <extracomment>Number of items a question is about.</extracomment>
        <translation>%1 Elemente</translation>
    </message>
</context>
<context>
    <name>PendingRemoval</name>
    <message>
        <source>Remove the connection “%1”?</source>
        <extracomment>Title of the question before a saved SQL connection is removed; %1 is its name</extracomment>
        <translation>Verbindung „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Drop the view “%1”?</source>
        <extracomment>Title of the question before a view is dropped on the server; %1 is its name</extracomment>
        <translation>View „%1“ löschen?</translation>
    </message>
    <message>
        <source>Drop the table “%1”?</source>
        <extracomment>Title of the question before a table is dropped on the server; %1 is its name</extracomment>
        <translation>Tabelle „%1“ löschen?</translation>
    </message>
    <message>
        <source>Drop %1 views?</source>
        <extracomment>Title of the question before several views are dropped; %1 is their count</extracomment>
        <translation>%1 Views löschen?</translation>
    </message>
    <message>
        <source>Drop %1 tables and views?</source>
        <extracomment>Title of the question before tables and views are dropped together; %1 is their count</extracomment>
        <translation>%1 Tabellen und Views löschen?</translation>
    </message>
    <message>
        <source>Drop %1 tables?</source>
        <extracomment>Title of the question before several tables are dropped; %1 is their count</extracomment>
        <translation>%1 Tabellen löschen?</translation>
    </message>
    <message>
        <source>Only the entry in this list and its password in the keyring go; nothing on the server changes.</source>
        <extracomment>Message of the question before a saved SQL connection is removed</extracomment>
        <translation>Nur der Eintrag in dieser Liste und sein Passwort im Schlüsselbund werden entfernt; auf dem Server ändert sich nichts.</translation>
    </message>
    <message>
        <source>DROP VIEW on the server. The data shown stays where it is.</source>
        <extracomment>Message of the question before views are dropped</extracomment>
        <translation>DROP VIEW auf dem Server. Die angezeigten Daten bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the table and every row in it are gone for good. There is no undo.</source>
        <extracomment>Message of the question before one table is dropped</extracomment>
        <translation>DROP TABLE auf dem Server: Die Tabelle und all ihre Zeilen sind endgültig weg. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the tables and every row in them are gone for good. There is no undo.</source>
        <extracomment>Message of the question before several tables are dropped</extracomment>
        <translation>DROP TABLE auf dem Server: Die Tabellen und all ihre Zeilen sind endgültig weg. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button that removes a saved SQL connection</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Drop Table</source>
        <extracomment>Button that drops one table on the server</extracomment>
        <translation>Tabelle löschen</translation>
    </message>
    <message>
        <source>Drop View</source>
        <extracomment>Button that drops one view on the server</extracomment>
        <translation>View löschen</translation>
    </message>
    <message>
        <source>Drop Tables</source>
        <extracomment>Button that drops several tables on the server</extracomment>
        <translation>Tabellen löschen</translation>
    </message>
    <message>
        <source>Drop Views</source>
        <extracomment>Button that drops several views on the server</extracomment>
        <translation>Views löschen</translation>
    </message>
    <message>
        <source>Drop Tables And Views</source>
        <extracomment>Button that drops tables and views on the server</extracomment>
        <translation>Tabellen und Views löschen</translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a preset&apos;s name</extracomment>
        <translation>Name im Menü</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Placeholder of an empty name suffix</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>Heading of the command line a preset gives</extracomment>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>PresetPreview</name>
    <message>
        <source>Fits inside %1 × %2, proportions kept.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width, %2 the height in pixels</extracomment>
        <translation>Passt in %1 × %2, Seitenverhältnis bleibt erhalten.</translation>
    </message>
    <message>
        <source>%1 px wide; the height follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width in pixels</extracomment>
        <translation>%1 px breit; die Höhe folgt dem Seitenverhältnis.</translation>
    </message>
    <message>
        <source>%1 px high; the width follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the height in pixels</extracomment>
        <translation>%1 px hoch; die Breite folgt dem Seitenverhältnis.</translation>
    </message>
    <message>
        <source>Both empty: the original size.</source>
        <extracomment>Hint under a preset&apos;s size fields when neither is set</extracomment>
        <translation>Beide leer: Originalgröße.</translation>
    </message>
</context>
<context>
    <name>PresetValues</name>
    <message>
        <source>A name is one line: no tabs or line breaks.</source>
        <extracomment>Error under a preset&apos;s name field</extracomment>
        <translation>Ein Name ist eine Zeile: keine Tabulatoren oder Zeilenumbrüche.</translation>
    </message>
    <message>
        <source>A name has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name field; %1 is the limit</extracomment>
        <translation>Ein Name hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>A suffix is part of a file name: no “/”.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>Eine Endung ist Teil eines Dateinamens: kein „/“.</translation>
    </message>
    <message>
        <source>A suffix holds no tabs, line breaks or other control characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>Eine Endung enthält keine Tabulatoren, Zeilenumbrüche oder anderen Steuerzeichen.</translation>
    </message>
    <message>
        <source>A suffix has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field; %1 is the limit</extracomment>
        <translation>Eine Endung hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>Type a whole number of dots per inch.</source>
        <extracomment>Error under a preset&apos;s resolution field</extracomment>
        <translation>Geben Sie eine ganze Zahl in Punkten pro Zoll ein.</translation>
    </message>
    <message>
        <source>The resolution is 1 to %1 dpi.</source>
        <extracomment>Error under a preset&apos;s resolution field; %1 is the highest resolution</extracomment>
        <translation>Die Auflösung beträgt 1 bis %1 dpi.</translation>
    </message>
    <message>
        <source>A side has at most %1 pixels.</source>
        <extracomment>Error under a preset&apos;s size fields; %1 is the largest side</extracomment>
        <translation>Eine Seite hat höchstens %1 Pixel.</translation>
    </message>
    <message>
        <source>ImageMagick doesn&apos;t write “%1” here: pick a format from the list.</source>
        <extracomment>Error under a preset&apos;s format picker; %1 is the stored format</extracomment>
        <translation>ImageMagick schreibt hier kein „%1“: Wählen Sie ein Format aus der Liste.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>Title of a preset whose name is empty</extracomment>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>PreviewCopy</name>
    <message>
        <source>Copy Image</source>
        <extracomment>Menu item: copies the previewed picture to the clipboard.</extracomment>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy PDF File</source>
        <extracomment>Menu item: copies the previewed PDF file to the clipboard.</extracomment>
        <translation>PDF-Datei kopieren</translation>
    </message>
    <message>
        <source>Copy Video File</source>
        <extracomment>Menu item: copies the previewed video file to the clipboard.</extracomment>
        <translation>Videodatei kopieren</translation>
    </message>
    <message>
        <source>Copy Audio File</source>
        <extracomment>Menu item: copies the previewed audio file to the clipboard.</extracomment>
        <translation>Audiodatei kopieren</translation>
    </message>
    <message>
        <source>Copy File</source>
        <extracomment>Menu item: copies the previewed file to the clipboard.</extracomment>
        <translation>Datei kopieren</translation>
    </message>
</context>
<context>
    <name>PreviewTextView</name>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the text preview that selects the whole text.</extracomment>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>PreviewZoomGesture</name>
    <message>
        <source>%1 + wheel</source>
        <extracomment>Zoom by turning the mouse wheel while holding a key (%1, such as &quot;Ctrl&quot;)</extracomment>
        <translation>%1 + Mausrad</translation>
    </message>
</context>
<context>
    <name>QueryHistory</name>
    <message>
        <source>-- … %1 more characters, not kept in the history</source>
        <extracomment>Ends a statement in the query history that was too long to keep whole; %1 is the number of characters left out, with the locale&apos;s grouping (&quot;12,345&quot;).</extracomment>
        <translation>-- … %1 weitere Zeichen, nicht im Verlauf gespeichert</translation>
    </message>
    <message>
        <source>-- password statement not kept</source>
        <extracomment>Stands in the query history for a statement that may hold a password, after its first word.</extracomment>
        <translation>-- Anweisung mit Passwort nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>QuondeckApp</name>
    <message>
        <source>Quondeck can&apos;t keep its state</source>
        <extracomment>Title of the warning shown at start when the program&apos;s own folder cannot be made.</extracomment>
        <translation>Quondeck kann seinen Zustand nicht speichern</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2. Folder sizes and other state are not kept.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2. Ordnergrößen und anderer Zustand werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t save its settings</source>
        <extracomment>Title of the warning shown at start when the settings file is damaged and cannot be kept aside.
----------
Title of the warning shown when a settings change cannot be written.</extracomment>
        <translation>Quondeck kann seine Einstellungen nicht speichern</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full, and it could not be kept aside: %2. The settings that could be read are used; the file is left as it is, and changes are not saved until the next start.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Einstellungsdatei %1 konnte nicht vollständig gelesen und nicht beiseitegelegt werden: %2. Die lesbaren Einstellungen werden verwendet; die Datei bleibt unverändert, und Änderungen werden bis zum nächsten Start nicht gespeichert.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2. Changes last until Quondeck quits, and each new change tries to save them again.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden: %2. Änderungen gelten, bis Quondeck beendet wird, und jede neue Änderung versucht erneut, sie zu speichern.</translation>
    </message>
</context>
<context>
    <name>RarArchiver</name>
    <message>
        <source>Store</source>
        <extracomment>RAR compression level 0: no compression</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Fastest</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Schnellste</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Beste</translation>
    </message>
</context>
<context>
    <name>RarDestination</name>
    <message>
        <source>No such directory: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the folder exactly as typed.</extracomment>
        <translation>Kein solcher Ordner: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the name as typed, trimmed.</extracomment>
        <translation>Kein gültiger Name: %1</translation>
    </message>
    <message>
        <source>Something named %1 is already there.</source>
        <extracomment>Problem line of the RAR sheet; %1 is the archive&apos;s file name.</extracomment>
        <translation>Etwas namens %1 ist bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>RarRequest</name>
    <message>
        <source>Add %1 to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 is the item&apos;s name.
----------
Headline of the RAR sheet; %1 counts the folders.</extracomment>
        <translation>%1 zu einem RAR-Archiv hinzufügen</translation>
    </message>
    <message>
        <source>Add %1 (%2 bytes) to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 counts the items, %2 is the files&apos; size in bytes.</extracomment>
        <translation>%1 (%2 Byte) zu einem RAR-Archiv hinzufügen</translation>
    </message>
</context>
<context>
    <name>RawFileView</name>
    <message>
        <source>… truncated at %1 bytes</source>
        <extracomment>Ends a preview that shows only the start of a file; %1 is the number of bytes shown.</extracomment>
        <translation>… abgeschnitten bei %1 Byte</translation>
    </message>
</context>
<context>
    <name>RuleEditing</name>
    <message>
        <source>Edit This List…</source>
        <extracomment>The Open With submenu&apos;s last entry, which opens these settings</extracomment>
        <translation>Diese Liste bearbeiten…</translation>
    </message>
    <message>
        <source>1 app</source>
        <extracomment>Under an Open With rule in the settings: it lists one application</extracomment>
        <translation>1 Anwendung</translation>
    </message>
    <message>
        <source>%1 apps</source>
        <extracomment>Under an Open With rule in the settings; %1 is how many applications it lists</extracomment>
        <translation>%1 Anwendungen</translation>
    </message>
</context>
<context>
    <name>SFTPConnections</name>
    <message>
        <source>sudo · root on this computer</source>
        <extracomment>The host named in password questions of root mode, which runs through sudo on this computer.</extracomment>
        <translation>sudo · root auf diesem Computer</translation>
    </message>
</context>
<context>
    <name>SFTPSession</name>
    <message>
        <source>Could not start %1.</source>
        <extracomment>%1 is the path of the program that should have carried the connection.</extracomment>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The file ended after %1 of its %2 bytes.</source>
        <extracomment>A download ended early; %1 is the bytes read, %2 the file&apos;s size as the host gave it.</extracomment>
        <translation>Die Datei endete nach %1 von %2 Byte.</translation>
    </message>
</context>
<context>
    <name>SQLAlerts</name>
    <message>
        <source>Connect Without Encryption</source>
        <extracomment>Button: log in although the server offers no encryption or its certificate was not checked</extracomment>
        <translation>Ohne Verschlüsselung verbinden</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <extracomment>Button: accept this one server certificate from now on</extracomment>
        <translation>Diesem Zertifikat vertrauen</translation>
    </message>
</context>
<context>
    <name>SQLCommands</name>
    <message>
        <source>Open</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Walk into the connection or database, or show the table&apos;s rows</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>In die Verbindung oder Datenbank wechseln oder die Zeilen der Tabelle zeigen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Read the list again from the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Liste erneut vom Server lesen</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Befehlsmenü</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Diese Palette öffnen</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>One point larger</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einen Punkt größer</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>One point smaller</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einen Punkt kleiner</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Design, Namensreihenfolge, Listenschrift und Farben</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Beenden, wie F10 in jedem Commander</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Verbindung entfernen…</translation>
    </message>
    <message>
        <source>Asks first. A connection only leaves this list; a table is dropped on the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Fragt zuerst. Eine Verbindung verschwindet nur aus dieser Liste; eine Tabelle wird auf dem Server gelöscht</translation>
    </message>
    <message>
        <source>Drop table…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Tabelle löschen…</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Zeilen anzeigen</translation>
    </message>
    <message>
        <source>The table under the cursor, page by page</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Tabelle unter dem Cursor, Seite für Seite</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Neue Verbindung…</translation>
    </message>
    <message>
        <source>MariaDB/MySQL, PostgreSQL, SQL Server or a SQLite file</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>MariaDB/MySQL, PostgreSQL, SQL Server oder eine SQLite-Datei</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Verbindung bearbeiten…</translation>
    </message>
    <message>
        <source>The connection under the cursor, or the one the navigator is in</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Verbindung unter dem Cursor oder die, in der der Navigator steht</translation>
    </message>
</context>
<context>
    <name>SQLError</name>
    <message>
        <source>%1 asks for the password itself, but its certificate was not checked: the password could reach someone in between. Nothing was sent. Connect from the list to decide, or set TLS to “Required, certificate verified”.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 fragt selbst nach dem Passwort, aber sein Zertifikat wurde nicht geprüft: Das Passwort könnte bei jemandem dazwischen ankommen. Es wurde nichts gesendet. Verbinden Sie sich aus der Liste, um zu entscheiden, oder stellen Sie TLS auf „Erforderlich, Zertifikat geprüft“.</translation>
    </message>
    <message>
        <source>%1 does not offer encryption, so the password would travel unprotected. Nothing was sent. Connect from the list to decide, or set TLS to Off for this connection.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 bietet keine Verschlüsselung an, das Passwort würde also ungeschützt übertragen. Es wurde nichts gesendet. Verbinden Sie sich aus der Liste, um zu entscheiden, oder stellen Sie TLS für diese Verbindung auf „Aus“.</translation>
    </message>
</context>
<context>
    <name>SQLLogEntry</name>
    <message>
        <source>Browse</source>
        <extracomment>Kind of a statement in the query history: reading a table&apos;s rows.</extracomment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Kind of a statement in the query history: an edit, deletion or drop.</extracomment>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Catalog</source>
        <extracomment>Kind of a statement in the query history: listing databases, tables or columns.</extracomment>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Outcome of a statement in the query history that gave nothing to count.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>1 row</source>
        <extracomment>Outcome of a query in the query history.</extracomment>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <extracomment>Outcome of a query in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>1 row affected</source>
        <extracomment>Outcome of a changing statement in the query history.</extracomment>
        <translation>1 Zeile betroffen</translation>
    </message>
    <message>
        <source>%1 rows affected</source>
        <extracomment>Outcome of a changing statement in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 Zeilen betroffen</translation>
    </message>
</context>
<context>
    <name>SQLScriptFile</name>
    <message>
        <source>%1 is not a file; the SQL editor opens files only.</source>
        <extracomment>Why the SQL editor does not open an item; %1 is its name.</extracomment>
        <translation>%1 ist keine Datei; der SQL-Editor öffnet nur Dateien.</translation>
    </message>
</context>
<context>
    <name>SQLValue</name>
    <message>
        <source>&lt;%1 bytes&gt;</source>
        <extracomment>A binary cell of a query result; %1 is its byte count.</extracomment>
        <translation>&lt;%1 Byte&gt;</translation>
    </message>
</context>
<context>
    <name>SQLiteBrowser</name>
    <message>
        <source>&lt;BLOB %1 bytes&gt;</source>
        <extracomment>A binary cell in a database table; %1 is its size, e.g. 1,234.</extracomment>
        <translation>&lt;BLOB %1 Byte&gt;</translation>
    </message>
    <message>
        <source>The query took too long and was stopped.</source>
        <extracomment>A database query ran past its time limit.</extracomment>
        <translation>Die Abfrage dauerte zu lange und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>A value is larger than the %1 a preview reads.</source>
        <extracomment>A database value over the preview&apos;s size limit; %1 is the limit, as 64 MiB.</extracomment>
        <translation>Ein Wert ist größer als die %1, die eine Vorschau liest.</translation>
    </message>
    <message>
        <source>The query needed too much memory and was stopped.</source>
        <extracomment>A database query needed more memory than a preview may use.</extracomment>
        <translation>Die Abfrage brauchte zu viel Speicher und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 has no rowid to write by.</source>
        <extracomment>%1 is a database table&apos;s name.</extracomment>
        <translation>%1 hat keine rowid, über die geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The database is open read-only.</source>
        <extracomment>Shown when a cell edit reaches a database opened only for reading.</extracomment>
        <translation>Die Datenbank ist schreibgeschützt geöffnet.</translation>
    </message>
</context>
<context>
    <name>SearchTitle</name>
    <message>
        <source>%1 in %2 — %3 found, searching…</source>
        <extracomment>Header of a running search: %1 what is searched for, %2 the folder, %3 the number found so far.</extracomment>
        <translation>%1 in %2 – %3 gefunden, Suche läuft…</translation>
    </message>
    <message>
        <source>%1 in %2 — %3 found</source>
        <extracomment>Header of a finished search: %1 what was searched for, %2 the folder, %3 the number found.</extracomment>
        <translation>%1 in %2 – %3 gefunden</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>Cancel</source>
        <extracomment>Closes a sheet without doing what it asks.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StateFolder</name>
    <message>
        <source>The folder for the program&apos;s state “%1” cannot be made: %2</source>
        <extracomment>Shown when the program can&apos;t make its state folder; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Der Ordner für den Zustand des Programms „%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>TLSMode</name>
    <message>
        <source>Off</source>
        <extracomment>Encryption of a database connection: none.</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>When offered</source>
        <extracomment>Encryption of a database connection: used when the server offers it.</extracomment>
        <translation>Wenn angeboten</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>Encryption of a database connection: required, the certificate not checked.</extracomment>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Required, certificate verified</source>
        <extracomment>Encryption of a database connection: required, with a certificate valid for the host.</extracomment>
        <translation>Erforderlich, Zertifikat geprüft</translation>
    </message>
</context>
<context>
    <name>TabAlerts</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of a confirmation</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <extracomment>Title of the alert that reports a failed file operation</extracomment>
        <translation>Vorgang fehlgeschlagen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that closes the failure alert</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 — copy to this computer first?</source>
        <extracomment>Title of the question before remote or archived items are copied here; %1 is the verb (&quot;Open&quot;)</extracomment>
        <translation>%1 – zuerst auf diesen Computer kopieren?</translation>
    </message>
    <message>
        <source>Copy and %1</source>
        <extracomment>Button: copy the remote file locally, then open/run it; the argument is the verb</extracomment>
        <translation>Kopieren und %1</translation>
    </message>
</context>
<context>
    <name>TabDiff</name>
    <message>
        <source>Diff</source>
        <extracomment>Verb: comparing files, asked before copying them here</extracomment>
        <translation>Vergleichen</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>Split left and right</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Links und rechts teilen</translation>
    </message>
    <message>
        <source>A second shell beside this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Eine zweite Shell neben dieser, im selben Ordner</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Oben und unten teilen</translation>
    </message>
    <message>
        <source>A second shell under this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Eine zweite Shell unter dieser, im selben Ordner</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Zum anderen Bereich</translation>
    </message>
    <message>
        <source>The keys to the other half of a split terminal</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Die Tastatur in die andere Hälfte eines geteilten Terminals</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Bereich schließen</translation>
    </message>
    <message>
        <source>End this half of a split terminal; the other fills the tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Diese Hälfte eines geteilten Terminals beenden; die andere füllt den Tab</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Terminalschrift in Listengröße</translation>
    </message>
    <message>
        <source>Back to the lists&apos; size (at least 12 pt)</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Zurück zur Größe der Listen (mindestens 12 pt)</translation>
    </message>
    <message>
        <source>Increase terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Terminalschrift vergrößern</translation>
    </message>
    <message>
        <source>One point larger, every terminal tab; {⌘} + scroll does the same</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einen Punkt größer, in jedem Terminal-Tab; {⌘} + Scrollen tut dasselbe</translation>
    </message>
    <message>
        <source>Decrease terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Terminalschrift verkleinern</translation>
    </message>
    <message>
        <source>One point smaller, every terminal tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einen Punkt kleiner, in jedem Terminal-Tab</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Design, Namensreihenfolge, Listenschrift und Farben</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Beenden, wie F10 in jedem Commander</translation>
    </message>
</context>
<context>
    <name>TextFilesPane</name>
    <message>
        <source>(default: %1)</source>
        <extracomment>The grammar menu&apos;s entry for no choice; %1 is the language the extension gives</extracomment>
        <translation>(Standard: %1)</translation>
    </message>
    <message>
        <source>(default)</source>
        <extracomment>The grammar menu&apos;s entry for no choice, for an extension no language claims</extracomment>
        <translation>(Standard)</translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Shown in the preview&apos;s find bar when the typed regular expression does not compile.</extracomment>
        <translation>Ungültiger regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Regular expression too complex for this text</source>
        <extracomment>Shown in the preview&apos;s find bar when the regular expression backtracks too much on this text.</extracomment>
        <translation>Regulärer Ausdruck zu komplex für diesen Text</translation>
    </message>
</context>
<context>
    <name>TransferDestination</name>
    <message>
        <source>Destination must be an existing directory.</source>
        <extracomment>Problem under the copy/move destination field when several items meet a name or a non-folder.</extracomment>
        <translation>Das Ziel muss ein vorhandener Ordner sein.</translation>
    </message>
    <message>
        <source>Missing file name in destination.</source>
        <extracomment>Problem under the copy/move destination field when the typed place is a root.</extracomment>
        <translation>Im Ziel fehlt der Dateiname.</translation>
    </message>
    <message>
        <source>Parent directory does not exist: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the missing folder.</extracomment>
        <translation>Übergeordneter Ordner existiert nicht: %1</translation>
    </message>
    <message>
        <source>Not a place: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed text.</extracomment>
        <translation>Kein gültiger Ort: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed name.</extracomment>
        <translation>Kein gültiger Name: %1</translation>
    </message>
</context>
<context>
    <name>TransferPlan</name>
    <message>
        <source>Moving %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>%1 wird verschoben</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>%1 wird kopiert</translation>
    </message>
    <message>
        <source>Moving %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>%1 Elemente werden verschoben</translation>
    </message>
    <message>
        <source>Copying %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>%1 Elemente werden kopiert</translation>
    </message>
</context>
<context>
    <name>TransferRequest</name>
    <message>
        <source>Move %1</source>
        <extracomment>Headline of the move sheet; %1 names the item or counts the items.</extracomment>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Headline of the copy sheet; %1 names the item or counts the items.</extracomment>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Button of the F6 dialog: move files</extracomment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button of the F5 dialog: copy files</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move %1 (%2 bytes)</source>
        <extracomment>Headline of the move sheet; %1 counts the items, %2 is their size in bytes.</extracomment>
        <translation>%1 (%2 Byte) verschieben</translation>
    </message>
    <message>
        <source>Copy %1 (%2 bytes)</source>
        <extracomment>Headline of the copy sheet; %1 counts the items, %2 is their size in bytes.</extracomment>
        <translation>%1 (%2 Byte) kopieren</translation>
    </message>
</context>
<context>
    <name>UnencryptedQuestion</name>
    <message>
        <source>The certificate of %1 was not checked</source>
        <extracomment>Title of the question before a password goes to a server whose certificate was not checked; %1 is the host</extracomment>
        <translation>Das Zertifikat von %1 wurde nicht geprüft</translation>
    </message>
    <message>
        <source>%1 does not offer encryption</source>
        <extracomment>Title of the question before logging in to a server without encryption; %1 is the host</extracomment>
        <translation>%1 bietet keine Verschlüsselung an</translation>
    </message>
    <message>
        <source>The password for “%1” would go to a server whose certificate was not checked: anyone on the network between this computer and the server could pose as it and read the password. Connect only if you trust that network, or set TLS to “Required, certificate verified”.</source>
        <extracomment>Message of the question before a password goes to a server whose certificate was not checked; %1 is the saved connection&apos;s name</extracomment>
        <translation>Das Passwort für „%1“ ginge an einen Server, dessen Zertifikat nicht geprüft wurde: Jeder im Netzwerk zwischen diesem Computer und dem Server könnte sich als dieser ausgeben und das Passwort lesen. Verbinden Sie sich nur, wenn Sie diesem Netzwerk vertrauen, oder stellen Sie TLS auf „Erforderlich, Zertifikat geprüft“.</translation>
    </message>
    <message>
        <source>The password for “%1” and everything you read or write there would travel unprotected: anyone on the network between this computer and the server could read it. It can also mean someone is interfering with the connection. Connect only if you know this server works without encryption.</source>
        <extracomment>Message of the question before logging in to a server without encryption; %1 is the saved connection&apos;s name</extracomment>
        <translation>Das Passwort für „%1“ und alles, was Sie dort lesen oder schreiben, würde ungeschützt übertragen: Jeder im Netzwerk zwischen diesem Computer und dem Server könnte es lesen. Es kann auch bedeuten, dass jemand in die Verbindung eingreift. Verbinden Sie sich nur, wenn Sie wissen, dass dieser Server ohne Verschlüsselung arbeitet.</translation>
    </message>
</context>
<context>
    <name>UpdateAlerts</name>
    <message>
        <source>Download</source>
        <extracomment>Button of the alert about a newer release: opens its download page.</extracomment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the alert about a newer release: does nothing.</extracomment>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The check tells the website this version and the app&apos;s language — nothing else.</source>
        <extracomment>Says what the update check sends; in the settings and the About window.</extracomment>
        <translation>Die Prüfung teilt der Website diese Version und die Sprache der App mit – sonst nichts.</translation>
    </message>
    <message>
        <source>Quondeck is up to date</source>
        <extracomment>Title of the alert when no newer release exists.</extracomment>
        <translation>Quondeck ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Version %1 is the newest available.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>Version %1 ist die neueste verfügbare.</translation>
    </message>
    <message>
        <source>Quondeck %1 is available</source>
        <extracomment>Title of the alert about a newer release; %1 is its version.</extracomment>
        <translation>Quondeck %1 ist verfügbar</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>Sie haben Version %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <extracomment>Title of the alert when the update check failed.</extracomment>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer as expected. Check your connection and try again later.</source>
        <extracomment>Text of that alert, followed by the reason.</extracomment>
        <translation>Die Website hat nicht wie erwartet geantwortet. Prüfen Sie Ihre Verbindung und versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>UpdateError</name>
    <message>
        <source>The website answered with status %1.</source>
        <extracomment>Why an update check failed; %1 is an HTTP status code such as 404.</extracomment>
        <translation>Die Website antwortete mit Status %1.</translation>
    </message>
    <message>
        <source>The website&apos;s answer is not a release description: %1</source>
        <extracomment>Why an update check failed; %1 says what is wrong with the answer.</extracomment>
        <translation>Die Antwort der Website ist keine Versionsbeschreibung: %1</translation>
    </message>
    <message>
        <source>The website&apos;s answer is longer than 64 KB.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>Die Antwort der Website ist länger als 64 KB.</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer in time.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>Die Website hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The website&apos;s certificate is not trusted: %1</source>
        <extracomment>Why an update check failed; %1 is the system&apos;s reason.</extracomment>
        <translation>Dem Zertifikat der Website wird nicht vertraut: %1</translation>
    </message>
    <message>
        <source>The website asked for a password.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>Die Website hat nach einem Passwort gefragt.</translation>
    </message>
</context>
<context>
    <name>VolumeError</name>
    <message>
        <source>%1 is not a volume that can be ejected.</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>%1 ist kein Datenträger, der ausgeworfen werden kann.</translation>
    </message>
    <message>
        <source>No program to unmount %1 was found (udisksctl or umount).</source>
        <extracomment>%1 is the mount path of a volume; udisksctl and umount are programs</extracomment>
        <translation>Kein Programm zum Aushängen von %1 gefunden (udisksctl oder umount).</translation>
    </message>
    <message>
        <source>The volume at %1 could not be unmounted.</source>
        <extracomment>%1 is the mount path of a volume</extracomment>
        <translation>Der Datenträger unter %1 konnte nicht ausgehängt werden.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quondeck is running but does not answer; the files were not opened.
</source>
        <extracomment>Printed by a later launch when the running program holds its socket but never replies.</extracomment>
        <translation>Quondeck läuft, antwortet aber nicht; die Dateien wurden nicht geöffnet.
</translation>
    </message>
</context>
<context>
    <name>quon::AboutWindow</name>
    <message>
        <source>About Quondeck</source>
        <extracomment>Title of the About window</extracomment>
        <translation>Über Quondeck</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the program&apos;s name in the About window; %1 is the version.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Thanks for your support to keep creating products of exceptional quality.</source>
        <extracomment>The thanks on the About window&apos;s support plate.</extracomment>
        <translation>Danke für Ihre Unterstützung, damit weiterhin Produkte von außergewöhnlicher Qualität entstehen können.</translation>
    </message>
    <message>
        <source>Support Independent Software…</source>
        <extracomment>The button on the About window&apos;s support plate; opens the website&apos;s support page.</extracomment>
        <translation>Unabhängige Software unterstützen…</translation>
    </message>
    <message>
        <source>Acknowledgements…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>Danksagungen…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Website</source>
        <extracomment>Button of the About window; opens the website&apos;s start page.</extracomment>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>quon::AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <extracomment>Title of the acknowledgements window</extracomment>
        <translation>Danksagungen</translation>
    </message>
</context>
<context>
    <name>quon::AppChooser</name>
    <message>
        <source>Choose an Application</source>
        <extracomment>Title of the dialog that picks an application</extracomment>
        <translation>Anwendung wählen</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the filter field of the application chooser</extracomment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Confirm button of the application chooser</extracomment>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>quon::AppMenus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Quondeck beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>Menu item</extracomment>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <extracomment>Menu item</extracomment>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <extracomment>Menu item</extracomment>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <extracomment>Menu item that opens the settings window</extracomment>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Nächsten Tab zeigen</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Vorherigen Tab zeigen</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <extracomment>Menu title: the commands of the selected tab</extracomment>
        <translation>Bef&amp;ehle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quondeck Help</source>
        <extracomment>Help menu item: the program&apos;s documentation on its website</extracomment>
        <translation>Quondeck-Hilfe</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <extracomment>Help menu item</extracomment>
        <translation>Häufig gestellte Fragen</translation>
    </message>
    <message>
        <source>Privacy and Warranty</source>
        <extracomment>Help menu item</extracomment>
        <translation>Datenschutz und Gewährleistung</translation>
    </message>
    <message>
        <source>Quondeck Website</source>
        <extracomment>Help menu item</extracomment>
        <translation>Quondeck-Website</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Help menu item</extracomment>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>About Quondeck</source>
        <extracomment>Help menu item</extracomment>
        <translation>Über Quondeck</translation>
    </message>
</context>
<context>
    <name>quon::AppModel</name>
    <message>
        <source>Open the archive</source>
        <extracomment>Verb: opening an archive that lies on a host or inside another archive, asked before copying it here</extracomment>
        <translation>Archiv öffnen</translation>
    </message>
    <message>
        <source>Cannot copy into an archive.</source>
        <extracomment>A copy refused because the other panel shows the inside of an archive.
----------
A copy or move whose destination lies inside an archive.</extracomment>
        <translation>In ein Archiv kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Move operations on archives are not supported yet.</source>
        <extracomment>A move refused because an archive is involved.
----------
A move out of an archive.</extracomment>
        <translation>Verschieben mit Archiven wird noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>Cannot delete files inside archives.</source>
        <extracomment>A deletion refused because the panel shows the inside of an archive.</extracomment>
        <translation>Dateien in Archiven können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Cannot create folders inside archives.</source>
        <extracomment>New folder refused inside an archive.</extracomment>
        <translation>In Archiven können keine Ordner angelegt werden.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Verb: opening remote or archived files, asked before copying them here</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cannot drop into an archive.</source>
        <extracomment>Files dropped onto the inside of an archive.</extracomment>
        <translation>In ein Archiv kann nichts abgelegt werden.</translation>
    </message>
    <message>
        <source>temporary folder</source>
        <extracomment>Where a local copy of remote or archived items goes, as the operations window shows it.</extracomment>
        <translation>temporärer Ordner</translation>
    </message>
    <message>
        <source>Creating %1…</source>
        <extracomment>Busy banner of a panel; %1 is the new folder&apos;s name as typed.</extracomment>
        <translation>%1 wird angelegt…</translation>
    </message>
    <message>
        <source>Cannot rename entries inside archives.</source>
        <extracomment>A rename refused inside an archive.</extracomment>
        <translation>Einträge in Archiven können nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Renaming %1…</source>
        <extracomment>Busy banner of a panel; %1 is the item&apos;s current name.</extracomment>
        <translation>%1 wird umbenannt…</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>%1 wird gelöscht</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>%1 Elemente werden gelöscht</translation>
    </message>
    <message>
        <source>Moving to Trash %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>%1 wird in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Moving to Trash %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>%1 Elemente werden in den Papierkorb verschoben</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationPicker</name>
    <message>
        <source>Choose…</source>
        <extracomment>Button that opens the application chooser</extracomment>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that goes back to the default application</extracomment>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationsPane</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>Automatisch gefunden</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Section of the Applications settings pane</extracomment>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>The system default for each file</source>
        <extracomment>What the editor row shows while no application is chosen</extracomment>
        <translation>Die Standardanwendung des Systems für jede Datei</translation>
    </message>
    <message>
        <source>Editor</source>
        <extracomment>Label of the editor application&apos;s row; a key follows in brackets</extracomment>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Label of the terminal application&apos;s row; a key follows in brackets</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>&quot;Add to RAR Archive…&quot; in the context menu runs it, and so does deleting inside a .rar; the first rar along the PATH when there is none here. Without one, &quot;Add to RAR Archive…&quot; isn&apos;t shown.</source>
        <extracomment>Note under the rar tool&apos;s path</extracomment>
        <translation>„Zu RAR-Archiv hinzufügen…“ im Kontextmenü führt es aus, ebenso das Löschen in einer .rar-Datei; ohne Angabe hier das erste rar im PATH. Ohne rar wird „Zu RAR-Archiv hinzufügen…“ nicht angezeigt.</translation>
    </message>
    <message>
        <source>rar tool:</source>
        <extracomment>Label of the rar tool&apos;s path</extracomment>
        <translation>rar-Werkzeug:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install imagemagick, or set the path above.</source>
        <extracomment>Note under ImageMagick&apos;s path when no magick or convert is found</extracomment>
        <translation>Nicht gefunden. Installieren Sie es mit apt install imagemagick oder geben Sie oben den Pfad an.</translation>
    </message>
    <message>
        <source>ImageMagick:</source>
        <extracomment>Label of ImageMagick&apos;s path</extracomment>
        <translation>ImageMagick:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Note under Ghostscript&apos;s path when no gs is found</extracomment>
        <translation>Nicht gefunden. Installieren Sie es mit apt install ghostscript oder geben Sie oben den Pfad an.</translation>
    </message>
    <message>
        <source>Ghostscript:</source>
        <extracomment>Label of Ghostscript&apos;s path</extracomment>
        <translation>Ghostscript:</translation>
    </message>
</context>
<context>
    <name>quon::ArchiveDeletion</name>
    <message>
        <source>Delete inside one archive at a time.</source>
        <extracomment>A deletion refused because the items lie in several archives, or some in none.</extracomment>
        <translation>Löschen Sie jeweils nur in einem Archiv.</translation>
    </message>
    <message>
        <source>Cannot delete inside a copy: the change would not reach %1.</source>
        <extracomment>%1 is where the archive shown from a local copy came from.</extracomment>
        <translation>In einer Kopie kann nicht gelöscht werden: Die Änderung würde %1 nicht erreichen.</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the entry&apos;s name.</extracomment>
        <translation>%1 wird gelöscht</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of entries.</extracomment>
        <translation>%1 Elemente werden gelöscht</translation>
    </message>
</context>
<context>
    <name>quon::AskpassSheet</name>
    <message>
        <source>Dismiss</source>
        <extracomment>Askpass sheet: the one button of a notice from ssh, which closes it.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Askpass sheet: button that answers nothing; ssh, sudo or git then stops asking.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Trust and Connect</source>
        <extracomment>Askpass sheet: button that trusts an unknown host key.</extracomment>
        <translation>Vertrauen und verbinden</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Askpass sheet: button that sends what was typed.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unknown host</source>
        <extracomment>Askpass sheet title for a host key that is not yet trusted.</extracomment>
        <translation>Unbekannter Host</translation>
    </message>
    <message>
        <source>git asks</source>
        <extracomment>Askpass sheet title when git asks for a user name.</extracomment>
        <translation>git fragt</translation>
    </message>
    <message>
        <source>sudo asks</source>
        <extracomment>Askpass sheet title when sudo asks for the password for root mode.</extracomment>
        <translation>sudo fragt</translation>
    </message>
    <message>
        <source>ssh asks</source>
        <extracomment>Askpass sheet title when ssh asks for a password or passphrase.</extracomment>
        <translation>ssh fragt</translation>
    </message>
    <message>
        <source>Trust this key and connect? It is added to ~/.ssh/known_hosts.</source>
        <extracomment>Askpass sheet: the question under the fingerprint of an unknown host key.</extracomment>
        <translation>Diesem Schlüssel vertrauen und verbinden? Er wird zu ~/.ssh/known_hosts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>quon::ClipboardCopy</name>
    <message>
        <source>Copying %1 to the clipboard…</source>
        <extracomment>Busy banner while a file goes to the clipboard; %1 is its name.</extracomment>
        <translation>%1 wird in die Zwischenablage kopiert…</translation>
    </message>
    <message numerus="yes">
        <source>Copying %n items to the clipboard…</source>
        <extracomment>Busy banner while files go to the clipboard; %n is how many.</extracomment>
        <translation>
            <numerusform>%n Element wird in die Zwischenablage kopiert…</numerusform>
            <numerusform>%n Elemente werden in die Zwischenablage kopiert…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::ColoursPane</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the Colours settings pane: the file lists and previews</extracomment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Section of the Colours settings pane</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Label of the terminal colour presets</extracomment>
        <translation>Vorlagen:</translation>
    </message>
    <message>
        <source>Background:</source>
        <extracomment>Label of the terminal&apos;s background colour</extracomment>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the terminal&apos;s text colour</extracomment>
        <translation>Text:</translation>
    </message>
    <message>
        <source>A preset, or a colour of your own — also from a right-click on the pane, under Background Colour. The light and the dark theme each keep their own: these are the current theme&apos;s. Every tab changes at once; the text turns dark or light with the background.</source>
        <extracomment>Note at the foot of the Colours settings pane.</extracomment>
        <translation>Eine Vorlage oder eine eigene Farbe – auch per Rechtsklick auf den Bereich unter „Hintergrundfarbe“. Das helle und das dunkle Design haben jeweils eigene Farben: Dies sind die des aktuellen Designs. Alle Tabs ändern sich sofort; der Text wird je nach Hintergrund dunkel oder hell.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that clears the current theme&apos;s pane and terminal colours</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>The pane colour menu&apos;s entry for the theme&apos;s own background</extracomment>
        <translation>Design</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The pane colour menu&apos;s entry for a colour that is no preset</extracomment>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>SQL</source>
        <extracomment>Section of the Colours settings pane: the SQL tab&apos;s panes</extracomment>
        <translation>SQL</translation>
    </message>
</context>
<context>
    <name>quon::CommandPalette</name>
    <message>
        <source>Commands</source>
        <extracomment>Title of the command palette&apos;s window.</extracomment>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Type to filter…</source>
        <extracomment>Placeholder of the command palette&apos;s filter field.</extracomment>
        <translation>Tippen zum Filtern…</translation>
    </message>
</context>
<context>
    <name>quon::ConnectSheet</name>
    <message>
        <source>recent</source>
        <extracomment>Connect sheet: marks a host in the list that was connected before.</extracomment>
        <translation>kürzlich</translation>
    </message>
    <message>
        <source>Connect to SFTP Host</source>
        <extracomment>Connect sheet title</extracomment>
        <translation>Mit SFTP-Host verbinden</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. A password, a key&apos;s passphrase or a new host key is asked for here.</source>
        <extracomment>Connect sheet: how the connection is made</extracomment>
        <translation>Verwendet ssh wie Ihr Terminal: Ihre Schlüssel, den Agenten und ~/.ssh/config. Ein Passwort, die Passphrase eines Schlüssels oder ein neuer Host-Schlüssel wird hier abgefragt.</translation>
    </message>
    <message>
        <source>user@host:port/path</source>
        <extracomment>Connect sheet: placeholder of the address field; the parts stay in English order</extracomment>
        <translation>user@host:port/path</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Connect sheet: closes it without connecting</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Connect sheet: opens the host in the active panel</extracomment>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>quon::ConnectionForm</name>
    <message>
        <source>Give it a name.</source>
        <extracomment>Connection sheet: the name field is empty</extracomment>
        <translation>Geben Sie ihr einen Namen.</translation>
    </message>
    <message>
        <source>Choose the database file.</source>
        <extracomment>Connection sheet: no SQLite file chosen yet</extracomment>
        <translation>Wählen Sie die Datenbankdatei.</translation>
    </message>
    <message>
        <source>Which host?</source>
        <extracomment>Connection sheet: the host field is empty</extracomment>
        <translation>Welcher Host?</translation>
    </message>
    <message>
        <source>Not a port.</source>
        <extracomment>Connection sheet: the port typed is not a number from 1 to 65535</extracomment>
        <translation>Kein gültiger Port.</translation>
    </message>
    <message>
        <source>Which SSH server?</source>
        <extracomment>Connection sheet: the SSH tunnel is on and its host is empty or not a host</extracomment>
        <translation>Welcher SSH-Server?</translation>
    </message>
    <message>
        <source>saved in the keyring</source>
        <extracomment>Connection sheet: placeholder of the password field while a saved password is kept</extracomment>
        <translation>im Schlüsselbund gespeichert</translation>
    </message>
</context>
<context>
    <name>quon::ConnectionSheet</name>
    <message>
        <source>New Connection</source>
        <extracomment>Connection sheet title for a connection not saved yet</extracomment>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <extracomment>Connection sheet title for a saved connection</extracomment>
        <translation>Verbindung bearbeiten</translation>
    </message>
    <message>
        <source>Production, Shop (local)…</source>
        <extracomment>Connection sheet: placeholder of the name field</extracomment>
        <translation>Produktion, Shop (lokal)…</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Connection sheet: label of the connection&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Server</source>
        <extracomment>Connection sheet: label of the database kind (MariaDB, PostgreSQL…)</extracomment>
        <translation>Server</translation>
    </message>
    <message>
        <source>/path/to/database.sqlite</source>
        <extracomment>Connection sheet: placeholder of the SQLite file&apos;s path</extracomment>
        <translation>/pfad/zur/datenbank.sqlite</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Connection sheet: button that opens a file dialog for the SQLite file</extracomment>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Connection sheet: label of the SQLite file&apos;s path</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>db.example.com or 192.0.2.10</source>
        <extracomment>Connection sheet: placeholder of the host field, a sample name and a sample address</extracomment>
        <translation>db.example.com oder 192.0.2.10</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>Connection sheet: label before the port field</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Connection sheet: label of the server&apos;s host</extracomment>
        <translation>Host</translation>
    </message>
    <message>
        <source>empty lists them all</source>
        <extracomment>Connection sheet: placeholder of the database field</extracomment>
        <translation>leer listet alle auf</translation>
    </message>
    <message>
        <source>Database</source>
        <extracomment>Connection sheet: label of the database to open</extracomment>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Connection sheet: label of the login&apos;s user name</extracomment>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>Connection sheet: label of the login&apos;s password</extracomment>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The certificate is not checked: a server that asks for the password itself gets it only after you agree.</source>
        <extracomment>Connection sheet: under the TLS menu for &quot;When offered&quot; and &quot;Required&quot;</extracomment>
        <translation>Das Zertifikat wird nicht geprüft: Ein Server, der selbst nach dem Passwort fragt, erhält es erst nach Ihrer Zustimmung.</translation>
    </message>
    <message>
        <source>TLS</source>
        <extracomment>Connection sheet: label of the encryption menu</extracomment>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Connect through an SSH server</source>
        <extracomment>Connection sheet: the checkbox that turns the SSH tunnel on</extracomment>
        <translation>Über einen SSH-Server verbinden</translation>
    </message>
    <message>
        <source>SSH tunnel</source>
        <extracomment>Connection sheet: label of the SSH tunnel checkbox</extracomment>
        <translation>SSH-Tunnel</translation>
    </message>
    <message>
        <source>user@host:port</source>
        <extracomment>Connection sheet: placeholder of the SSH server field; the parts stay in English order</extracomment>
        <translation>user@host:port</translation>
    </message>
    <message>
        <source>Hosts in ~/.ssh/config</source>
        <extracomment>Connection sheet: tooltip of the button that lists the hosts of the user&apos;s ssh configuration</extracomment>
        <translation>Hosts in ~/.ssh/config</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. Host and port above are the database as the SSH server reaches it: 127.0.0.1 when both run on the same machine.</source>
        <extracomment>Connection sheet: under the SSH server field</extracomment>
        <translation>Verwendet ssh wie Ihr Terminal: Ihre Schlüssel, den Agenten und ~/.ssh/config. Host und Port oben bezeichnen die Datenbank, wie der SSH-Server sie erreicht: 127.0.0.1, wenn beide auf demselben Rechner laufen.</translation>
    </message>
    <message>
        <source>SSH server</source>
        <extracomment>Connection sheet: label of the SSH server&apos;s address</extracomment>
        <translation>SSH-Server</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Connection sheet: tries the connection without saving it</extracomment>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Connection sheet: closes it without saving</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Connection sheet: stores the connection and closes the sheet</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Choose the database file</source>
        <extracomment>Connection sheet: title of the dialog that picks the SQLite file</extracomment>
        <translation>Datenbankdatei wählen</translation>
    </message>
    <message>
        <source>Opening…</source>
        <extracomment>Connection sheet: while the test opens a SQLite file</extracomment>
        <translation>Wird geöffnet…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Connection sheet: while the test connects; %1 the connection in one line</extracomment>
        <translation>Verbindung zu %1…</translation>
    </message>
</context>
<context>
    <name>quon::ConversionBatches</name>
    <message>
        <source>ImageMagick was not found. Install it with apt install imagemagick.</source>
        <extracomment>&quot;apt install imagemagick&quot; is a command and stays as it is.</extracomment>
        <translation>ImageMagick wurde nicht gefunden. Installieren Sie es mit apt install imagemagick.</translation>
    </message>
    <message>
        <source>Converting %1 to %2</source>
        <extracomment>Operation title; %1 is the picture&apos;s file name, %2 the format, such as JPG.</extracomment>
        <translation>%1 wird in %2 umgewandelt</translation>
    </message>
    <message>
        <source>Converting %1 pictures to %2</source>
        <extracomment>Operation title; %1 is the number of pictures, %2 the format, such as JPG.</extracomment>
        <translation>%1 Bilder werden in %2 umgewandelt</translation>
    </message>
    <message>
        <source>Ghostscript was not found. Install it with apt install ghostscript.</source>
        <extracomment>&quot;apt install ghostscript&quot; is a command and stays as it is.</extracomment>
        <translation>Ghostscript wurde nicht gefunden. Installieren Sie es mit apt install ghostscript.</translation>
    </message>
    <message>
        <source>Compressing %1 — %2</source>
        <extracomment>Operation title; %1 is the document&apos;s file name, %2 the preset&apos;s name.</extracomment>
        <translation>%1 wird komprimiert – %2</translation>
    </message>
    <message>
        <source>Compressing %1 PDFs — %2</source>
        <extracomment>Operation title; %1 is the number of documents, %2 the preset&apos;s name.</extracomment>
        <translation>%1 PDFs werden komprimiert – %2</translation>
    </message>
</context>
<context>
    <name>quon::DataTreeModel</name>
    <message numerus="yes">
        <source>%Ln keys</source>
        <extracomment>Data tree: an object&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln Schlüssel</numerusform>
            <numerusform>%Ln Schlüssel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Data tree: an array&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln Element</numerusform>
            <numerusform>%Ln Elemente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::DataTreeView</name>
    <message>
        <source>Nothing in this file reads as %1.</source>
        <extracomment>The data tree&apos;s one row when a file gives no tree; %1 is the format, as JSON.</extracomment>
        <translation>Nichts in dieser Datei lässt sich als %1 lesen.</translation>
    </message>
</context>
<context>
    <name>quon::DatabaseToolControls</name>
    <message>
        <source>Inside an archive or on a host the database is a copy and can&apos;t be edited</source>
        <extracomment>Preview tool bar: why the edit button is off for a database that is a copy.</extracomment>
        <translation>In einem Archiv oder auf einem Host ist die Datenbank eine Kopie und kann nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>Back to read-only</source>
        <extracomment>Preview tool bar: ends editing a SQLite file&apos;s cells</extracomment>
        <translation>Zurück zu schreibgeschützt</translation>
    </message>
    <message>
        <source>Edit cells: double-click one, Return writes it to the file</source>
        <extracomment>Preview tool bar: the edit button of a database file.</extracomment>
        <translation>Zellen bearbeiten: Doppelklick auf eine Zelle, Return schreibt sie in die Datei</translation>
    </message>
</context>
<context>
    <name>quon::DesktopActions</name>
    <message>
        <source>No file manager on this desktop answers (org.freedesktop.FileManager1).</source>
        <extracomment>Alert text when no program on the desktop takes file-manager requests.</extracomment>
        <translation>Kein Dateimanager auf diesem Desktop antwortet (org.freedesktop.FileManager1).</translation>
    </message>
    <message>
        <source>The file manager did not answer.</source>
        <extracomment>Alert text when the desktop&apos;s file manager gave no answer in time.</extracomment>
        <translation>Der Dateimanager hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>quon::DiffSession</name>
    <message>
        <source>Diff: </source>
        <extracomment>Title of a diff window of two files.</extracomment>
        <translation>Vergleich: </translation>
    </message>
    <message>
        <source>Diff (recursive): </source>
        <extracomment>Title of a diff window of two folders compared every level down.</extracomment>
        <translation>Vergleich (rekursiv): </translation>
    </message>
    <message>
        <source>Diff (not recursive): </source>
        <extracomment>Title of a diff window of two folders compared on their first level.</extracomment>
        <translation>Vergleich (nicht rekursiv): </translation>
    </message>
    <message>
        <source>Running diff…</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>diff läuft…</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Truncated at %1 bytes</source>
        <extracomment>Status of a diff window: %1 is the byte limit.</extracomment>
        <translation>Abgeschnitten bei %1 Byte</translation>
    </message>
    <message>
        <source>Identical</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Identisch</translation>
    </message>
    <message>
        <source>diff exited with %1</source>
        <extracomment>Status of a diff window: %1 is diff&apos;s exit status.</extracomment>
        <translation>diff wurde mit %1 beendet</translation>
    </message>
    <message>
        <source>Different</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Unterschiedlich</translation>
    </message>
    <message>
        <source>No differences.</source>
        <extracomment>A diff window&apos;s text when two folders hold the same.</extracomment>
        <translation>Keine Unterschiede.</translation>
    </message>
</context>
<context>
    <name>quon::DiffWindow</name>
    <message>
        <source>Smaller text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>Kleinerer Text (%1)</translation>
    </message>
    <message>
        <source>Larger text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>Größerer Text (%1)</translation>
    </message>
    <message>
        <source>Text size of the list (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is the key that resets the size, such as &quot;Ctrl+Alt+0&quot;.</extracomment>
        <translation>Textgröße der Liste (%1)</translation>
    </message>
</context>
<context>
    <name>quon::EditToolControls</name>
    <message>
        <source>Stop editing</source>
        <extracomment>Preview tool bar: the edit button while the preview is being edited</extracomment>
        <translation>Bearbeiten beenden</translation>
    </message>
    <message>
        <source>Edit the file here</source>
        <extracomment>Preview tool bar: the edit button while the preview is read-only</extracomment>
        <translation>Datei hier bearbeiten</translation>
    </message>
    <message>
        <source>INS</source>
        <extracomment>Hex editor: typing inserts bytes</extracomment>
        <translation>EINF</translation>
    </message>
    <message>
        <source>OVR</source>
        <extracomment>Hex editor: typing overwrites bytes</extracomment>
        <translation>ÜBR</translation>
    </message>
    <message>
        <source>Typing inserts bytes; click to overwrite them instead</source>
        <extracomment>Hex editor: the typing mode button while typing inserts.</extracomment>
        <translation>Eingaben fügen Bytes ein; klicken, um stattdessen zu überschreiben</translation>
    </message>
    <message>
        <source>Typing overwrites bytes; click to insert them instead</source>
        <extracomment>Hex editor: the typing mode button while typing overwrites.</extracomment>
        <translation>Eingaben überschreiben Bytes; klicken, um stattdessen einzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Preview tool bar: the save button&apos;s help; the key follows in parentheses</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <extracomment>Preview tool bar: the save button while the edit has no unsaved changes</extracomment>
        <translation>Nichts zu speichern</translation>
    </message>
    <message>
        <source>Changed on disk by someone else since it was read. Click to drop your changes and read it again; saving asks first.</source>
        <extracomment>Preview tool bar: the warning that the file changed on disk while it was edited.</extracomment>
        <translation>Seit dem Lesen von jemand anderem auf der Festplatte geändert. Klicken Sie, um Ihre Änderungen zu verwerfen und die Datei neu zu lesen; Speichern fragt zuerst nach.</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchEntry</name>
    <message>
        <source>Not a folder to search in: %1</source>
        <extracomment>Find Files was given a folder text that names no place; %1 is that text.</extracomment>
        <translation>Kein Ordner zum Durchsuchen: %1</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchSheet</name>
    <message>
        <source>Contains</source>
        <extracomment>Find Files name mode: the text is a part of the name.</extracomment>
        <translation>Enthält</translation>
    </message>
    <message>
        <source>Wildcards</source>
        <extracomment>Find Files name mode: shell wildcards such as *.jpg.</extracomment>
        <translation>Platzhalter</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <extracomment>Find Files name mode.</extracomment>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Find Files: search the content as text</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Hex Bytes</source>
        <extracomment>Find Files content mode: the content is bytes written in hex.</extracomment>
        <translation>Hex-Bytes</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <extracomment>Find Files toggle for the name.
----------
Find Files toggle for the content.</extracomment>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Search inside archives (zip, tar, 7z, rar…)</source>
        <extracomment>Find Files option.</extracomment>
        <translation>In Archiven suchen (zip, tar, 7z, rar…)</translation>
    </message>
    <message>
        <source>Include hidden files</source>
        <extracomment>Find Files option.</extracomment>
        <translation>Versteckte Dateien einbeziehen</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The Find Files sheet&apos;s confirming button.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find Files</source>
        <extracomment>Title of the Find Files sheet.</extracomment>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>Search in:</source>
        <extracomment>Find Files row label: the folder to search.</extracomment>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Placeholder of the Find Files folder field.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Find Files button that shows a folder chooser.</extracomment>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Find Files row label: the name pattern.</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Containing:</source>
        <extracomment>Find Files row label: the content pattern.</extracomment>
        <translation>Enthält:</translation>
    </message>
    <message>
        <source>Say where to search.</source>
        <extracomment>Find Files problem: the folder field is empty.</extracomment>
        <translation>Geben Sie an, wo gesucht werden soll.</translation>
    </message>
    <message>
        <source>Part of the name (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Contains mode.</extracomment>
        <translation>Teil des Namens (leer: jede Datei)</translation>
    </message>
    <message>
        <source>*.jpg;*.png  (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Wildcards mode.</extracomment>
        <translation>*.jpg;*.png  (leer: jede Datei)</translation>
    </message>
    <message>
        <source>Text inside the files (optional)</source>
        <extracomment>Placeholder of the Find Files content field in the Text mode.</extracomment>
        <translation>Text in den Dateien (optional)</translation>
    </message>
    <message>
        <source>The results replace the active panel&apos;s list, each with its path; the other panel stays a folder to copy or move them to. Ctrl+R searches again, Backspace or .. goes back.</source>
        <extracomment>Find Files hint below the form.</extracomment>
        <translation>Die Ergebnisse ersetzen die Liste des aktiven Panels, jeweils mit Pfad; das andere Panel bleibt ein Ordner, in den Sie sie kopieren oder verschieben können. Ctrl+R sucht erneut, Backspace oder .. geht zurück.</translation>
    </message>
    <message>
        <source>Search in</source>
        <extracomment>Title of the folder chooser of Find Files.</extracomment>
        <translation>Suchen in</translation>
    </message>
</context>
<context>
    <name>quon::FilteredListNotice</name>
    <message>
        <source>Show All</source>
        <extracomment>Filtered-list notice: shows every row again</extracomment>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Tooltip of the button that shows the whole list again.</extracomment>
        <translation>Filter leeren (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Filtered list: %1 of %2 items match “%3”</source>
        <extracomment>Above a filtered list: rows shown, rows in the folder, the filter text</extracomment>
        <translation>
            <numerusform>Gefilterte Liste: %1 von %2 Element passt zu „%3“</numerusform>
            <numerusform>Gefilterte Liste: %1 von %2 Elementen passen zu „%3“</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::FindBar</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the find field under a text</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Not found</source>
        <extracomment>Shown beside the find field when the text holds no match</extracomment>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button of the find bar: the match before</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button of the find bar: the next match</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Button that hides the find bar</extracomment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>quon::FootBarView</name>
    <message>
        <source>Match case</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for upper and lower case.</extracomment>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for whole words.</extracomment>
        <translation>Nur ganze Wörter</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for regular expressions.</extracomment>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Folders too (Shift with + − * on the keypad)</source>
        <extracomment>The folder toggle of select by mask; + − * are the keypad&apos;s keys.</extracomment>
        <translation>Auch Ordner (Shift mit + − * auf dem Ziffernblock)</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Foot bar: the quick filter&apos;s label</extracomment>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Foot bar: close button of the quick filter</extracomment>
        <translation>Filter leeren (Esc)</translation>
    </message>
    <message>
        <source>Select:</source>
        <extracomment>Foot bar: marking by mask</extracomment>
        <translation>Markieren:</translation>
    </message>
    <message>
        <source>Deselect:</source>
        <extracomment>Foot bar: unmarking by mask</extracomment>
        <translation>Markierung aufheben:</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <extracomment>Tooltip of the foot bar&apos;s close button.</extracomment>
        <translation>Abbrechen (Esc)</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the foot bar&apos;s field while it filters the list.</extracomment>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Foot bar: the pattern typed is not a valid regular expression</extracomment>
        <translation>Ungültiger regulärer Ausdruck</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Quick filter: rows shown of the directory&apos;s</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>quon::GeneralPane</name>
    <message>
        <source>Appearance</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Theme:</source>
        <extracomment>Label of the theme switch in the General settings pane</extracomment>
        <translation>Design:</translation>
    </message>
    <message>
        <source>Sort numbers in names as numbers</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>Zahlen in Namen als Zahlen sortieren</translation>
    </message>
    <message>
        <source>On, as most file managers do: foto2 before foto10, but 0a before 01. Off, letter by letter as ls: 01 before 0a, but foto10 before foto2.</source>
        <extracomment>Note under the numeric sort check box</extracomment>
        <translation>Ein, wie in den meisten Dateimanagern: foto2 vor foto10, aber 0a vor 01. Aus, Zeichen für Zeichen wie ls: 01 vor 0a, aber foto10 vor foto2.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Ask before copying, moving or deleting</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>Vor dem Kopieren, Verschieben oder Löschen fragen</translation>
    </message>
    <message>
        <source>File operations</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Dateivorgänge</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Updates</translation>
    </message>
</context>
<context>
    <name>quon::GitBar</name>
    <message>
        <source>A repository&apos;s own settings can make git run commands on this computer. Until you trust it, Quondeck only reads its status, with those settings turned off; pull, commit and push would run them. Trust it only if you know where it came from: a folder out of an archive, a download or a disk someone gave you may not be what it looks like.</source>
        <extracomment>Tooltip of the git bar&apos;s trust banner.</extracomment>
        <translation>Die eigenen Einstellungen eines Repositorys können git Befehle auf diesem Computer ausführen lassen. Solange Sie ihm nicht vertrauen, liest Quondeck nur seinen Status, mit abgeschalteten Einstellungen; Pull, Commit und Push würden sie ausführen. Vertrauen Sie ihm nur, wenn Sie wissen, woher es stammt: Ein Ordner aus einem Archiv, einem Download oder von einem Datenträger, den Ihnen jemand gegeben hat, ist vielleicht nicht, wonach er aussieht.</translation>
    </message>
    <message>
        <source>Repository: %1</source>
        <extracomment>Tooltip of the git bar&apos;s branch: %1 is the repository&apos;s folder.</extracomment>
        <translation>Repository: %1</translation>
    </message>
    <message>
        <source>Stop Trusting This Repository</source>
        <extracomment>Context menu of the git bar&apos;s branch.</extracomment>
        <translation>Diesem Repository nicht mehr vertrauen</translation>
    </message>
    <message>
        <source>Trust Repository</source>
        <extracomment>Button of the git bar&apos;s trust banner.</extracomment>
        <translation>Repository vertrauen</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>The git bar&apos;s banner in a repository that is not trusted.</extracomment>
        <translation>Pull, Commit und Push sind aus, bis Sie diesem Repository vertrauen</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button of the git bar that stops a running git action.</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Everything git printed</source>
        <extracomment>Tooltip of a finished git run&apos;s summary in the git bar.</extracomment>
        <translation>Alles, was git ausgegeben hat</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Tooltip of the button that removes a finished git run from the git bar.</extracomment>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>quon::GitCommitSheet</name>
    <message>
        <source>Commit</source>
        <extracomment>Window title of the commit sheet.
----------
Button of the commit sheet.</extracomment>
        <translation>Commit</translation>
    </message>
    <message>
        <source>Ctrl+Return commits. Unticked files stay as they are, staged or not.</source>
        <extracomment>The commit sheet&apos;s note at its foot, in a repository without a remote.</extracomment>
        <translation>Ctrl+Return committet. Nicht angehakte Dateien bleiben, wie sie sind, ob vorgemerkt oder nicht.</translation>
    </message>
    <message>
        <source>Ctrl+Return commits and pushes. Unticked files stay as they are, staged or not.</source>
        <extracomment>The commit sheet&apos;s note at its foot.</extracomment>
        <translation>Ctrl+Return committet und pusht. Nicht angehakte Dateien bleiben, wie sie sind, ob vorgemerkt oder nicht.</translation>
    </message>
    <message>
        <source>Commit to %1</source>
        <extracomment>Title of the commit sheet: %1 is the branch.</extracomment>
        <translation>Commit auf %1</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Ticks every change in the commit sheet.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Unticks every change in the commit sheet.</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>staged</source>
        <extracomment>Beside a change in the commit sheet that is in git&apos;s index.</extracomment>
        <translation>vorgemerkt</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>Label of the commit message field.</extracomment>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>No remote to push to</source>
        <extracomment>Beside the commit buttons of a repository without a remote: no push is offered.</extracomment>
        <translation>Kein Remote zum Pushen</translation>
    </message>
    <message>
        <source>Push sets %1/%2 as upstream</source>
        <extracomment>Beside the commit buttons: %1 is the remote, %2 the branch a push gives an upstream.</extracomment>
        <translation>Push setzt %1/%2 als Upstream</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the commit sheet.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Commit &amp; Push</source>
        <extracomment>Button of the commit sheet: commits, then pushes.</extracomment>
        <translation>Commit &amp; Push</translation>
    </message>
    <message>
        <source>%1 of %2 changes</source>
        <extracomment>The commit sheet&apos;s count: %1 ticked of %2 changes.</extracomment>
        <translation>%1 von %2 Änderungen</translation>
    </message>
</context>
<context>
    <name>quon::GitStatusSummary</name>
    <message>
        <source>Clean</source>
        <extracomment>The git bar&apos;s status of a working tree without changes.</extracomment>
        <translation>Sauber</translation>
    </message>
    <message>
        <source>Nothing to commit</source>
        <extracomment>Tooltip of &quot;Clean&quot; in the git bar.</extracomment>
        <translation>Nichts zu committen</translation>
    </message>
    <message>
        <source>%1 — click to commit</source>
        <extracomment>Tooltip of the change count: %1 is the breakdown of the changes.</extracomment>
        <translation>%1 – zum Committen klicken</translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to push</source>
        <extracomment>Tooltip of the git bar&apos;s ahead count.</extracomment>
        <translation>
            <numerusform>%n Commit zum Pushen</numerusform>
            <numerusform>%n Commits zum Pushen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to pull</source>
        <extracomment>Tooltip of the git bar&apos;s behind count.</extracomment>
        <translation>
            <numerusform>%n Commit zum Pullen</numerusform>
            <numerusform>%n Commits zum Pullen</numerusform>
        </translation>
    </message>
    <message>
        <source>The repository has no remote to push to</source>
        <extracomment>Tooltip of &quot;no upstream&quot; in a repository without a remote.</extracomment>
        <translation>Das Repository hat kein Remote zum Pushen</translation>
    </message>
    <message>
        <source>Push sets one: git push -u %1 HEAD</source>
        <extracomment>Tooltip of &quot;no upstream&quot;: %1 is the remote a push sends the branch to.</extracomment>
        <translation>Push setzt einen: git push -u %1 HEAD</translation>
    </message>
    <message>
        <source>no upstream</source>
        <extracomment>The git bar&apos;s note on a branch without upstream.</extracomment>
        <translation>kein Upstream</translation>
    </message>
    <message>
        <source>%1 in conflict</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 in Konflikt</translation>
    </message>
    <message>
        <source>%1 modified</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>%1 untracked</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 unversioniert</translation>
    </message>
    <message>
        <source>%1 staged</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 vorgemerkt</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <extracomment>The git bar&apos;s change count.</extracomment>
        <translation>%1 geändert</translation>
    </message>
</context>
<context>
    <name>quon::HexView</name>
    <message>
        <source>Cut</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the hex editor that selects every byte</extracomment>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>quon::ImageInfoSheet</name>
    <message>
        <source>Copy All</source>
        <extracomment>Image information: copies every section as text</extracomment>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Image information: closes the sheet</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>quon::ImagePresetDetail</name>
    <message>
        <source>auto</source>
        <extracomment>Placeholder of an empty width or height: the side follows the picture&apos;s proportions</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>Shown in Convert to ▸ on pictures. The result is written beside the original; nothing is ever overwritten.</source>
        <extracomment>Explanation at the top of an image preset&apos;s editor</extracomment>
        <translation>Erscheint unter „Umwandeln in ▸“ bei Bildern. Das Ergebnis wird neben das Original geschrieben; es wird nie etwas überschrieben.</translation>
    </message>
    <message>
        <source>ImageMagick&apos;s default</source>
        <extracomment>What an image preset without its own quality uses</extracomment>
        <translation>Standard von ImageMagick</translation>
    </message>
    <message>
        <source>Lanczos when resizing</source>
        <extracomment>Checkbox of an image preset&apos;s filter</extracomment>
        <translation>Lanczos beim Skalieren</translation>
    </message>
    <message>
        <source>Format:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Sharper downscaling; used only when a size is set.</source>
        <extracomment>Note under an image preset&apos;s filter</extracomment>
        <translation>Schärferes Verkleinern; nur verwendet, wenn eine Größe gesetzt ist.</translation>
    </message>
    <message>
        <source>pixels</source>
        <extracomment>Unit after an image preset&apos;s size fields</extracomment>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>quon::ImageToolControls</name>
    <message>
        <source>Zoom out</source>
        <extracomment>Preview tool bar: zooms the picture or PDF out; the zoom input follows in parentheses</extracomment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the picture or PDF in; the zoom input follows in parentheses</extracomment>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit in the pane</source>
        <extracomment>Preview tool bar: fits the picture in the pane; the zoom input follows in parentheses</extracomment>
        <translation>In den Bereich einpassen</translation>
    </message>
    <message>
        <source>Actual size: one image pixel per point</source>
        <extracomment>Preview tool bar: shows the picture at its own size.</extracomment>
        <translation>Originalgröße: ein Bildpixel pro Punkt</translation>
    </message>
    <message>
        <source>Rotate left (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>Nach links drehen (die Datei bleibt unverändert)</translation>
    </message>
    <message>
        <source>Rotate right (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>Nach rechts drehen (die Datei bleibt unverändert)</translation>
    </message>
    <message>
        <source>Image information and metadata</source>
        <extracomment>Preview tool bar: opens the picture&apos;s information sheet.</extracomment>
        <translation>Bildinformationen und Metadaten</translation>
    </message>
</context>
<context>
    <name>quon::KeyCap</name>
    <message>
        <source>Click, then press the new key</source>
        <extracomment>Tooltip of a key in the keyboard settings</extracomment>
        <translation>Klicken, dann die neue Taste drücken</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <extracomment>Tooltip of the cross beside a key in the keyboard settings</extracomment>
        <translation>Diese Taste entfernen</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardEditing</name>
    <message>
        <source>%1 no longer types in the lists&apos; quick filter, and works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;K&quot;.</extracomment>
        <translation>%1 tippt nicht mehr in den Schnellfilter der Listen und wirkt, solange eine Liste die Tastatur hat.</translation>
    </message>
    <message>
        <source>%1 works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;Ctrl+K&quot;.</extracomment>
        <translation>%1 wirkt, solange eine Liste die Tastatur hat.</translation>
    </message>
    <message>
        <source>%1 is the key of “%2”.</source>
        <extracomment>Question of the keyboard settings; %1 is a key, %2 the command that has it.</extracomment>
        <translation>%1 ist die Taste von „%2“.</translation>
    </message>
    <message>
        <source>Give it to “%1” instead?</source>
        <extracomment>Question of the keyboard settings; %1 is the command being given the key.</extracomment>
        <translation>Stattdessen „%1“ zuweisen?</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardPane</name>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that gives every command its default keys again</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Search by name or by key</source>
        <extracomment>Placeholder of the keyboard settings&apos; search field</extracomment>
        <translation>Nach Name oder Taste suchen</translation>
    </message>
    <message>
        <source>Click a key and press the new one, or + to add another; Esc leaves it as it was. A command&apos;s first key with %1, or its first F-key, works wherever the keys are; its other keys, and the lists&apos; own, while a list has them.</source>
        <extracomment>Help under the keyboard settings&apos; list; %1 is the key that stands for the command key, &quot;Ctrl&quot;.</extracomment>
        <translation>Klicken Sie auf eine Taste und drücken Sie die neue, oder + für eine weitere; Esc lässt sie, wie sie war. Die erste Taste eines Befehls mit %1 oder seine erste F-Taste wirkt überall, wo die Tastatur ist; seine anderen Tasten und die der Listen selbst nur, solange eine Liste sie hat.</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <extracomment>Shown over the keyboard settings&apos; list when the search finds nothing</extracomment>
        <translation>Kein Befehl passt.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <extracomment>Button of the question whether a key goes to another command</extracomment>
        <translation>Neu zuweisen</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardRow</name>
    <message>
        <source>Add a key</source>
        <extracomment>Tooltip of the button that adds a key to a command in the keyboard settings</extracomment>
        <translation>Taste hinzufügen</translation>
    </message>
    <message>
        <source>Restore the default keys</source>
        <extracomment>Tooltip of the button that gives a command its default keys again</extracomment>
        <translation>Standardtasten wiederherstellen</translation>
    </message>
</context>
<context>
    <name>quon::Keymap</name>
    <message>
        <source>That key moves the cursor or closes what is open, and stays as it is.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key that moves the cursor or closes.</extracomment>
        <translation>Diese Taste bewegt den Cursor oder schließt, was offen ist, und bleibt unverändert.</translation>
    </message>
    <message>
        <source>That key belongs to the desktop or to the Edit menu.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key of the desktop or the Edit menu.</extracomment>
        <translation>Diese Taste gehört dem Desktop oder dem Menü „Bearbeiten“.</translation>
    </message>
    <message>
        <source>In a terminal tab only what is pressed with %1 reaches the app: the rest is the program&apos;s.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys that must be held, such as &quot;Ctrl+Shift&quot;.</extracomment>
        <translation>In einem Terminal-Tab erreicht nur, was mit %1 gedrückt wird, die App: Der Rest gehört dem Programm.</translation>
    </message>
    <message>
        <source>In a terminal tab that key is pressed as %1, which another command already has.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys, such as &quot;Ctrl+Alt+Shift&quot;.</extracomment>
        <translation>In einem Terminal-Tab wird diese Taste als %1 gedrückt, was bereits ein anderer Befehl hat.</translation>
    </message>
</context>
<context>
    <name>quon::LanguagePicker</name>
    <message>
        <source>Same as the system</source>
        <extracomment>The language picker&apos;s first entry: the interface follows the system&apos;s language.</extracomment>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>The new language is used from the next time Quondeck opens.</source>
        <extracomment>Note under the interface language picker</extracomment>
        <translation>Die neue Sprache wird ab dem nächsten Start von Quondeck verwendet.</translation>
    </message>
    <message>
        <source>Restart Quondeck now?</source>
        <extracomment>Title of the question after the interface language was changed</extracomment>
        <translation>Quondeck jetzt neu starten?</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the restart question: the new language waits for the next start.</extracomment>
        <translation>Später</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <extracomment>Button of the restart question: quits and opens Quondeck again in the new language.</extracomment>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Label of the interface language picker in the General settings pane; &amp; marks the key (with Alt) that moves to the picker</extracomment>
        <translation>&amp;Sprache:</translation>
    </message>
</context>
<context>
    <name>quon::LinkTargetBar</name>
    <message>
        <source>Link to:</source>
        <extracomment>Panel foot: where the symbolic link or alias under the cursor points</extracomment>
        <translation>Link auf:</translation>
    </message>
    <message>
        <source>(not found)</source>
        <extracomment>Panel foot: the link&apos;s target doesn&apos;t exist</extracomment>
        <translation>(nicht gefunden)</translation>
    </message>
    <message>
        <source>Go to the target</source>
        <extracomment>Tooltip of the link bar&apos;s button that goes to where a link points.</extracomment>
        <translation>Zum Ziel wechseln</translation>
    </message>
</context>
<context>
    <name>quon::ListFontPane</name>
    <message>
        <source>List font</source>
        <extracomment>The one section of the List Font settings pane</extracomment>
        <translation>Listenschrift</translation>
    </message>
    <message>
        <source>Font:</source>
        <extracomment>Label of the font family menu</extracomment>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <extracomment>Label of the font face menu</extracomment>
        <translation>Schnitt:</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>Unit after the list font size, in points</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Label of the list font size</extracomment>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Ctrl + scroll over a list changes the size too.</source>
        <extracomment>Note under the list font sample</extracomment>
        <translation>Ctrl + Scrollen über einer Liste ändert die Größe ebenfalls.</translation>
    </message>
</context>
<context>
    <name>quon::MainWindow</name>
    <message>
        <source>Quondeck</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>Quondeck</translation>
    </message>
</context>
<context>
    <name>quon::MediaControls</name>
    <message>
        <source>Volume</source>
        <extracomment>Tooltip of the volume slider in the media preview&apos;s control bar.</extracomment>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Exit Full Screen (Esc)</source>
        <extracomment>Tooltip of the media preview&apos;s full-screen button while the video is full screen.</extracomment>
        <translation>Vollbild verlassen (Esc)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <extracomment>Tooltip of the media preview&apos;s full-screen button.</extracomment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Pause (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it plays.</extracomment>
        <translation>Pause (Leertaste)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it is paused.</extracomment>
        <translation>Abspielen (Leertaste)</translation>
    </message>
</context>
<context>
    <name>quon::MediaPreview</name>
    <message>
        <source>This file cannot be played.</source>
        <extracomment>Shown in the media preview in place of the player when the file cannot be played.</extracomment>
        <translation>Diese Datei kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>quon::MenuPreview</name>
    <message>
        <source>The menu will show</source>
        <extracomment>Heading over the picture of the Open With submenu</extracomment>
        <translation>Das Menü zeigt dann</translation>
    </message>
    <message>
        <source>Open With ▸</source>
        <extracomment>The file context menu&apos;s entry that the preview shows opened</extracomment>
        <translation>Öffnen mit ▸</translation>
    </message>
</context>
<context>
    <name>quon::NewFolderSheet</name>
    <message>
        <source>Create</source>
        <extracomment>Button of the new folder sheet.</extracomment>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <extracomment>Title of the sheet that makes a folder.</extracomment>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Create in:  %1</source>
        <extracomment>Where the new folder goes; %1 is the folder&apos;s place.</extracomment>
        <translation>Anlegen in:  %1</translation>
    </message>
    <message>
        <source>Folder name</source>
        <extracomment>Placeholder of the new folder&apos;s name field.</extracomment>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>A name cannot contain path separators.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Ein Name darf keine Pfadtrenner enthalten.</translation>
    </message>
    <message>
        <source>That name is taken by the filesystem.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Dieser Name ist vom Dateisystem belegt.</translation>
    </message>
    <message>
        <source>Something with this name is already here.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Etwas mit diesem Namen ist bereits hier.</translation>
    </message>
</context>
<context>
    <name>quon::NewTabControl</name>
    <message>
        <source>New tab of another kind</source>
        <extracomment>Tooltip of the chevron beside the new-tab button</extracomment>
        <translation>Neuer Tab anderer Art</translation>
    </message>
    <message>
        <source>New %1 tab, like the last one (%2 opens one like the selected)</source>
        <extracomment>Tooltip of the new-tab button; %1 is a kind of tab (&quot;Files&quot;), %2 the new-tab key, possibly empty</extracomment>
        <translation>Neuer %1-Tab wie der letzte (%2 öffnet einen wie den ausgewählten)</translation>
    </message>
</context>
<context>
    <name>quon::NoRowsBanner</name>
    <message>
        <source>Clear Filter</source>
        <extracomment>Button of the SQL no-rows card: empty the filter and read the rows again</extracomment>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source>No rows match the filter</source>
        <extracomment>Headline of the SQL card when the filter matched no row</extracomment>
        <translation>Keine Zeilen passen zum Filter</translation>
    </message>
    <message>
        <source>The table is empty</source>
        <extracomment>Headline of the SQL card when the table has no rows</extracomment>
        <translation>Die Tabelle ist leer</translation>
    </message>
</context>
<context>
    <name>quon::OpenWithPane</name>
    <message>
        <source>New File Type</source>
        <extracomment>Sidebar title of an Open With rule that has no extension yet</extracomment>
        <translation>Neuer Dateityp</translation>
    </message>
    <message>
        <source>Add a file type</source>
        <extracomment>Tooltip of the button that adds an Open With rule</extracomment>
        <translation>Dateityp hinzufügen</translation>
    </message>
    <message>
        <source>Remove the selected file type</source>
        <extracomment>Tooltip of the button that removes the selected Open With rule</extracomment>
        <translation>Ausgewählten Dateityp entfernen</translation>
    </message>
    <message>
        <source>Always</source>
        <extracomment>Sidebar section of the Open With pane: what every text file gets</extracomment>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Sidebar entry of the Open With pane: the text editors</extracomment>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>By extension</source>
        <extracomment>Sidebar section of the Open With pane: the rules by file extension</extracomment>
        <translation>Nach Endung</translation>
    </message>
</context>
<context>
    <name>quon::OperationRow</name>
    <message>
        <source>Stop — what was half copied is removed</source>
        <extracomment>Tooltip of the stop button of a running copy or move.</extracomment>
        <translation>Stopp – halb Kopiertes wird entfernt</translation>
    </message>
    <message>
        <source>Starting…</source>
        <extracomment>Current item of an operation before the engine names one.</extracomment>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Tooltip of the button that resumes a paused operation.</extracomment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tooltip of the button that pauses a running operation.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <extracomment>Status of an operation that was stopped and is winding down.</extracomment>
        <translation>Wird gestoppt…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 files</source>
        <extracomment>Files done of the total; %1 and %2 are numbers with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 von %2 Datei</numerusform>
            <numerusform>%1 von %2 Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Files done while the total is not known yet.</extracomment>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 bytes</source>
        <extracomment>Bytes done of the total; %1 and %2 are numbers with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 von %2 Byte</numerusform>
            <numerusform>%1 von %2 Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>Bytes done while the total is not known yet.</extracomment>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status of a paused operation.</extracomment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <extracomment>Transfer rate; %1 is a number with digit grouping.</extracomment>
        <translation>%1 Byte/s</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <extracomment>Time left of an operation that is about to end.</extracomment>
        <translation>noch wenige Sekunden</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left in seconds.</extracomment>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left in minutes.</extracomment>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>Time left in hours and minutes.</extracomment>
        <translation>noch etwa %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>quon::OperationsWindow</name>
    <message>
        <source>Operations</source>
        <extracomment>Title of the window listing running copies and moves</extracomment>
        <translation>Vorgänge</translation>
    </message>
</context>
<context>
    <name>quon::OverwriteSheet</name>
    <message>
        <source>directory</source>
        <extracomment>Overwrite sheet: this side is a directory</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Size of one side of a name clash; %1 is the size with digit grouping.</extracomment>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>%1 bytes, same size</source>
        <extracomment>Size of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1 Byte, gleich groß</translation>
    </message>
    <message>
        <source>%1 bytes, larger</source>
        <extracomment>Size of one side of a name clash, larger than the other side&apos;s.</extracomment>
        <translation>%1 Byte, größer</translation>
    </message>
    <message>
        <source>%1 bytes, smaller</source>
        <extracomment>Size of one side of a name clash, smaller than the other side&apos;s.</extracomment>
        <translation>%1 Byte, kleiner</translation>
    </message>
    <message>
        <source>%1, same time</source>
        <extracomment>Modification time of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1, gleiche Zeit</translation>
    </message>
    <message>
        <source>%1, newer</source>
        <extracomment>Modification time of one side of a name clash, later than the other side&apos;s.</extracomment>
        <translation>%1, neuer</translation>
    </message>
    <message>
        <source>%1, older</source>
        <extracomment>Modification time of one side of a name clash, earlier than the other side&apos;s.</extracomment>
        <translation>%1, älter</translation>
    </message>
    <message>
        <source>Name conflict</source>
        <extracomment>Window title of the question about a name clash.</extracomment>
        <translation>Namenskonflikt</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Overwrite sheet: the row of the item being copied or moved.</extracomment>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Overwrite sheet: the row of the item already in the way.</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>A directory cannot take the place of a file.</source>
        <extracomment>Overwrite sheet: why a folder cannot replace a file.</extracomment>
        <translation>Ein Ordner kann nicht an die Stelle einer Datei treten.</translation>
    </message>
    <message>
        <source>A file cannot take the place of a directory.</source>
        <extracomment>Overwrite sheet: why a file cannot replace a folder.</extracomment>
        <translation>Eine Datei kann nicht an die Stelle eines Ordners treten.</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Overwrite sheet button: leave this item out.</extracomment>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <extracomment>Overwrite sheet button: leave out this and every later clash.</extracomment>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Overwrite this one?</source>
        <extracomment>Overwrite sheet: the question for this one item.</extracomment>
        <translation>Dieses überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Overwrite sheet button: replace the item in the way.</extracomment>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>And all the rest, without asking:</source>
        <extracomment>Overwrite sheet: introduces the rules for every later clash of the operation.</extracomment>
        <translation>Und alle weiteren, ohne zu fragen:</translation>
    </message>
    <message>
        <source>Overwrite all</source>
        <extracomment>Overwrite sheet button: replace this and every later clash.</extracomment>
        <translation>Alle überschreiben</translation>
    </message>
    <message>
        <source>Overwrite older</source>
        <extracomment>Overwrite sheet button: replace only older items, here and later.</extracomment>
        <translation>Ältere überschreiben</translation>
    </message>
    <message>
        <source>Only where the source is newer than the file in the way</source>
        <extracomment>Tooltip of the &quot;Overwrite older&quot; button.</extracomment>
        <translation>Nur wo die Quelle neuer ist als die Datei im Weg</translation>
    </message>
    <message>
        <source>If size differs</source>
        <extracomment>Overwrite sheet button: replace only items of another size, here and later.</extracomment>
        <translation>Bei anderer Größe</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Overwrite sheet button: stop the whole operation.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the whole operation here</source>
        <extracomment>Tooltip of the &quot;Abort&quot; button of the overwrite sheet.</extracomment>
        <translation>Den ganzen Vorgang hier abbrechen</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <extracomment>Overwrite sheet heading; %1 is the name of the item in the way.</extracomment>
        <translation>%1 existiert bereits</translation>
    </message>
    <message>
        <source>%1 is in the way</source>
        <extracomment>Overwrite sheet heading when a file meets a folder; %1 is the name.</extracomment>
        <translation>%1 ist im Weg</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Overwrite sheet button with the letter that presses it; %1 the button&apos;s text, %2 the letter.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>quon::PDFPageField</name>
    <message>
        <source>Page number; type one and press Return to go there</source>
        <extracomment>Preview tool bar: the PDF page number field</extracomment>
        <translation>Seitenzahl; eine eingeben und Return drücken, um dorthin zu springen</translation>
    </message>
</context>
<context>
    <name>quon::PDFPresetDetail</name>
    <message>
        <source>Shown in Compress PDF ▸ on PDFs. Pictures are brought down to the resolution and saved as JPEG; text and drawings are kept. The copy is written beside the original; nothing is ever overwritten.</source>
        <extracomment>Explanation at the top of a PDF preset&apos;s editor</extracomment>
        <translation>Erscheint unter „PDF komprimieren ▸“ bei PDFs. Bilder werden auf die Auflösung heruntergerechnet und als JPEG gespeichert; Text und Zeichnungen bleiben erhalten. Die Kopie wird neben das Original geschrieben; es wird nie etwas überschrieben.</translation>
    </message>
    <message>
        <source>Keep those that need no resampling</source>
        <extracomment>Checkbox of a PDF preset: JPEG pictures at or below the resolution stay as they are</extracomment>
        <translation>Behalten, wenn kein Neuberechnen nötig ist</translation>
    </message>
    <message>
        <source>Convert to greyscale</source>
        <extracomment>Checkbox of a PDF preset</extracomment>
        <translation>In Graustufen umwandeln</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Pictures above it are resampled to it; those below are left at theirs. 72 is soft on a high-resolution screen, 150 is Acrobat&apos;s standard.</source>
        <extracomment>Note under a PDF preset&apos;s resolution</extracomment>
        <translation>Bilder darüber werden darauf heruntergerechnet; darunter bleiben sie, wie sie sind. 72 ist auf einem hochauflösenden Bildschirm unscharf, 150 ist der Standard von Acrobat.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>JPEGs:</source>
        <extracomment>Row label of a PDF preset&apos;s editor: what happens to JPEG pictures</extracomment>
        <translation>JPEGs:</translation>
    </message>
    <message>
        <source>They aren&apos;t compressed again: no further loss, a little less saved.</source>
        <extracomment>Note under a PDF preset&apos;s JPEG checkbox</extracomment>
        <translation>Sie werden nicht erneut komprimiert: kein weiterer Verlust, etwas weniger Ersparnis.</translation>
    </message>
    <message>
        <source>Colour:</source>
        <extracomment>Row label of a PDF preset&apos;s editor</extracomment>
        <translation>Farbe:</translation>
    </message>
</context>
<context>
    <name>quon::PDFToolControls</name>
    <message>
        <source>Zoom out</source>
        <extracomment>Preview tool bar: zooms the PDF out; the zoom input follows in parentheses</extracomment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the PDF in; the zoom input follows in parentheses</extracomment>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>One whole page in the pane, page by page</source>
        <extracomment>Preview tool bar: the PDF fit that shows one whole page at a time.</extracomment>
        <translation>Eine ganze Seite im Bereich, Seite für Seite</translation>
    </message>
    <message>
        <source>The page&apos;s width in the pane, pages scrolling on</source>
        <extracomment>Preview tool bar: the PDF fit that fills the pane&apos;s width.</extracomment>
        <translation>Seitenbreite im Bereich, fortlaufend scrollend</translation>
    </message>
    <message>
        <source>Previous page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s previous page.</extracomment>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s next page.</extracomment>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Preview tool bar: after the PDF page field, the number of pages</extracomment>
        <translation>von %1</translation>
    </message>
</context>
<context>
    <name>quon::PanelModel</name>
    <message>
        <source>Searching %1…</source>
        <extracomment>Busy banner of a running file search; %1 is the folder searched.</extracomment>
        <translation>%1 wird durchsucht…</translation>
    </message>
</context>
<context>
    <name>quon::PanelPreview</name>
    <message>
        <source>Only text and hex previews can be edited</source>
        <extracomment>Why the preview can&apos;t be edited: it shows no text.</extracomment>
        <translation>Nur Text- und Hex-Vorschauen können bearbeitet werden</translation>
    </message>
    <message>
        <source>Inside an archive the file is a copy and can&apos;t be edited</source>
        <extracomment>Why the preview of a file inside an archive can&apos;t be edited.</extracomment>
        <translation>In einem Archiv ist die Datei eine Kopie und kann nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t save &quot;%1&quot;: %2</source>
        <extracomment>Alert after a failed save of the preview&apos;s edit; %1 is the file&apos;s name, %2 why.</extracomment>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read &quot;%1&quot; again: %2</source>
        <extracomment>Alert after the edited file could not be read again; %1 is its name, %2 why.</extracomment>
        <translation>„%1“ konnte nicht erneut gelesen werden: %2</translation>
    </message>
    <message>
        <source>Too large to preview from the host: </source>
        <extracomment>Panel error line for a remote file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>Zu groß für die Vorschau vom Host: </translation>
    </message>
    <message>
        <source>Too large to preview: </source>
        <extracomment>Panel error line for a file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>Zu groß für die Vorschau: </translation>
    </message>
</context>
<context>
    <name>quon::PathHeader</name>
    <message>
        <source>This panel works as root, through sudo</source>
        <extracomment>Hover text of the badge of a panel that works as the superuser.</extracomment>
        <translation>Dieses Panel arbeitet als root, über sudo</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Shown for a moment after the panel&apos;s path went to the clipboard.</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Double-click to copy the path</source>
        <extracomment>Hover text of a panel&apos;s path bar.</extracomment>
        <translation>Doppelklicken, um den Pfad zu kopieren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Path bar menu: shows the panel&apos;s folder in the desktop&apos;s file manager.</extracomment>
        <translation>Im Dateimanager zeigen</translation>
    </message>
</context>
<context>
    <name>quon::PermanentDeleteSheet</name>
    <message>
        <source>CANNOT BE UNDONE</source>
        <extracomment>Badge of the permanent-delete sheet.</extracomment>
        <translation>UNWIDERRUFLICH</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the permanent-delete sheet&apos;s list; %1 is the number of items not listed.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the permanent-delete sheet that deletes nothing.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quon::PlaceChooser</name>
    <message>
        <source>Choose a File or Folder</source>
        <extracomment>Title of the dialog that picks a Quick Access place&apos;s file or folder.</extracomment>
        <translation>Datei oder Ordner wählen</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button of the dialog that picks a Quick Access place.</extracomment>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>quon::PreferencesView</name>
    <message>
        <source>General</source>
        <extracomment>Settings pane</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>List Font</source>
        <extracomment>Settings pane</extracomment>
        <translation>Listenschrift</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>Settings pane</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Settings pane</extracomment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Settings pane</extracomment>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Settings pane</extracomment>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Settings pane</extracomment>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <extracomment>Settings pane</extracomment>
        <translation>Bildumwandlung</translation>
    </message>
    <message>
        <source>PDF Compression</source>
        <extracomment>Settings pane</extracomment>
        <translation>PDF-Komprimierung</translation>
    </message>
</context>
<context>
    <name>quon::PresetDetail</name>
    <message>
        <source>Name:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Name suffix:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Namenszusatz:</translation>
    </message>
</context>
<context>
    <name>quon::PresetPane</name>
    <message>
        <source>Add a preset</source>
        <extracomment>Tooltip of the button that adds a preset</extracomment>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <extracomment>Tooltip of the button that removes the selected preset</extracomment>
        <translation>Ausgewählte Vorlage entfernen</translation>
    </message>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset up in the context menu</extracomment>
        <translation>Weiter oben im Menü</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset down in the context menu</extracomment>
        <translation>Weiter unten im Menü</translation>
    </message>
    <message>
        <source>Presets — in menu order</source>
        <extracomment>Heading of a converter&apos;s list of presets</extracomment>
        <translation>Vorlagen – in Menüreihenfolge</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button under a converter&apos;s presets that puts the built-in presets back in place of all</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Add a preset with +.</source>
        <extracomment>What a converter&apos;s pane shows beside an empty preset list</extracomment>
        <translation>Fügen Sie mit + eine Vorlage hinzu.</translation>
    </message>
    <message>
        <source>Pick a preset on the left.</source>
        <extracomment>What a converter&apos;s pane shows while no preset is selected</extracomment>
        <translation>Wählen Sie links eine Vorlage.</translation>
    </message>
</context>
<context>
    <name>quon::PreviewDragHandle</name>
    <message>
        <source>Drag the file shown</source>
        <extracomment>Preview tool bar: the icon that drags the previewed file elsewhere</extracomment>
        <translation>Angezeigte Datei ziehen</translation>
    </message>
</context>
<context>
    <name>quon::PreviewEditor</name>
    <message>
        <source>Files over %1 can&apos;t be edited in the preview.</source>
        <extracomment>Why a file can&apos;t be edited in the preview; %1 is the largest size, like &quot;32.0 MB&quot;.</extracomment>
        <translation>Dateien über %1 können in der Vorschau nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>Some of the text can&apos;t be written as %1, the file&apos;s encoding.</source>
        <extracomment>Why an edit can&apos;t be saved; %1 is the file&apos;s encoding, &quot;UTF-8&quot; or &quot;Latin-1&quot;.</extracomment>
        <translation>Ein Teil des Textes lässt sich nicht in %1, der Kodierung der Datei, schreiben.</translation>
    </message>
    <message>
        <source>A line of more than %1 characters can&apos;t be edited as text here; HEX can edit it.</source>
        <extracomment>Why a file can&apos;t be edited as text; %1 is the longest line allowed, in characters.</extracomment>
        <translation>Eine Zeile mit mehr als %1 Zeichen kann hier nicht als Text bearbeitet werden; HEX kann sie bearbeiten.</translation>
    </message>
    <message>
        <source>The file no longer reads as UTF-8; HEX can edit it.</source>
        <extracomment>Why an edited file can&apos;t be read again as text.</extracomment>
        <translation>Die Datei lässt sich nicht mehr als UTF-8 lesen; HEX kann sie bearbeiten.</translation>
    </message>
    <message>
        <source>Only a regular file can be edited in the preview.</source>
        <extracomment>Why an item can&apos;t be edited in the preview: it is a folder, a device or a pipe.</extracomment>
        <translation>Nur eine reguläre Datei kann in der Vorschau bearbeitet werden.</translation>
    </message>
</context>
<context>
    <name>quon::PreviewSearch</name>
    <message>
        <source>No results</source>
        <extracomment>Find bar of the preview</extracomment>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 match</source>
        <extracomment>Find bar: number of matches. %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <extracomment>Find bar: number of matches, more than one; %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find bar: the match shown of all of them. %1 is its place, %2 the number of matches.</extracomment>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>quon::PreviewSearchBar</name>
    <message>
        <source>Match case</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Nur ganze Wörter</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Previous match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>Vorheriger Treffer (%1)</translation>
    </message>
    <message>
        <source>Next match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>Nächster Treffer (%1)</translation>
    </message>
    <message>
        <source>Close the find bar (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its key</extracomment>
        <translation>Suchleiste schließen (%1)</translation>
    </message>
</context>
<context>
    <name>quon::PreviewToolGroup</name>
    <message>
        <source>Back to the normal view</source>
        <extracomment>Preview tool bar: the hex switch while the hex view shows</extracomment>
        <translation>Zurück zur normalen Ansicht</translation>
    </message>
    <message>
        <source>Show the bytes as a hex dump</source>
        <extracomment>Preview tool bar: the hex switch while the normal view shows</extracomment>
        <translation>Die Bytes als Hex-Dump zeigen</translation>
    </message>
</context>
<context>
    <name>quon::PreviewToolbar</name>
    <message>
        <source>%1 pt</source>
        <extracomment>Preview&apos;s text size in points</extracomment>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>saving…</source>
        <extracomment>Preview tool bar: the edit is being saved</extracomment>
        <translation>wird gespeichert…</translation>
    </message>
    <message>
        <source>● edited</source>
        <extracomment>Preview tool bar: the edit has unsaved changes</extracomment>
        <translation>● geändert</translation>
    </message>
    <message>
        <source>editing</source>
        <extracomment>Preview tool bar: the file is open for editing, nothing changed
----------
Preview tool bar: the SQLite file&apos;s cells can be edited</extracomment>
        <translation>in Bearbeitung</translation>
    </message>
    <message>
        <source>%1 × %2 px  →  %3 × %4  (%5 %)</source>
        <extracomment>Image size, the size it is drawn at, and the zoom</extracomment>
        <translation>%1 × %2 px  →  %3 × %4  (%5 %)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>Zoom percentage</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>read-only</source>
        <extracomment>Preview tool bar: the SQLite file&apos;s cells can&apos;t be edited</extracomment>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>page</source>
        <extracomment>Preview tool bar: an HTML file shown as a web page</extracomment>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Back under the list</source>
        <extracomment>Preview tool bar: the button that puts the preview back under the file list.</extracomment>
        <translation>Zurück unter die Liste</translation>
    </message>
    <message>
        <source>Over the whole window, on this file</source>
        <extracomment>Preview tool bar: the button that shows the preview over the whole window.</extracomment>
        <translation>Über das ganze Fenster, für diese Datei</translation>
    </message>
    <message>
        <source>In the other panel, following this one&apos;s cursor</source>
        <extracomment>Preview tool bar: the button that shows the preview in the other panel.</extracomment>
        <translation>Im anderen Panel, dem Cursor dieses Panels folgend</translation>
    </message>
    <message>
        <source>Close the preview</source>
        <extracomment>Preview tool bar: the close button; the key follows in parentheses</extracomment>
        <translation>Vorschau schließen</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryButton</name>
    <message>
        <source>History</source>
        <extracomment>Button of the SQL workspace that opens the query history.</extracomment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Every query sent: filters, edits and the SQL editor&apos;s</source>
        <extracomment>Tooltip of the SQL workspace&apos;s History button.</extracomment>
        <translation>Jede gesendete Abfrage: Filter, Änderungen und die des SQL-Editors</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryDelegate</name>
    <message>
        <source>Copy this query</source>
        <extracomment>Tooltip of the button on a query history row.</extracomment>
        <translation>Diese Abfrage kopieren</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryPopup</name>
    <message>
        <source>Catalog</source>
        <extracomment>Checkbox of the query history that also lists the navigator&apos;s reads of the schema.</extracomment>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button of the query history that forgets every entry.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Copy All</source>
        <extracomment>Button of the query history that copies the listed statements as one script.</extracomment>
        <translation>Alles kopieren</translation>
    </message>
    <message>
        <source>Query History</source>
        <extracomment>Title of the popup that lists every statement sent to a database.</extracomment>
        <translation>Abfrageverlauf</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder of the query history&apos;s search field.</extracomment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Also list what the navigator reads: databases, tables, columns</source>
        <extracomment>Tooltip of the query history&apos;s Catalog checkbox.</extracomment>
        <translation>Auch auflisten, was der Navigator liest: Datenbanken, Tabellen, Spalten</translation>
    </message>
    <message>
        <source>The listed queries, oldest first, each ending in ;</source>
        <extracomment>Tooltip of the query history&apos;s Copy All button.</extracomment>
        <translation>Die aufgelisteten Abfragen, älteste zuerst, jede mit ; am Ende</translation>
    </message>
    <message>
        <source>No queries yet.</source>
        <extracomment>Shown in the query history while it holds nothing.</extracomment>
        <translation>Noch keine Abfragen.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <extracomment>Shown in the query history when the search or the Catalog switch hides every entry.</extracomment>
        <translation>Nichts passt.</translation>
    </message>
    <message>
        <source>1 query</source>
        <extracomment>Count of the entries the query history lists, for one.</extracomment>
        <translation>1 Abfrage</translation>
    </message>
    <message>
        <source>%1 queries</source>
        <extracomment>Count of the entries the query history lists; %1 is a plain number, 0 too.</extracomment>
        <translation>%1 Abfragen</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <extracomment>Command of a query history row&apos;s menu.</extracomment>
        <translation>Abfrage kopieren</translation>
    </message>
</context>
<context>
    <name>quon::QuickAccessPlaces</name>
    <message>
        <source>Add Quick Access…</source>
        <extracomment>Path bar menu item: adds the folder the panel shows to the Quick Access places.</extracomment>
        <translation>Zum Schnellzugriff hinzufügen…</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the path bar&apos;s submenu of the user&apos;s favourite places.</extracomment>
        <translation>Schnellzugriff</translation>
    </message>
</context>
<context>
    <name>quon::QuickAccessSheet</name>
    <message>
        <source>Move up</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place up.</extracomment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place down.</extracomment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that removes the selected place.</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add a place</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that adds an empty place.</extracomment>
        <translation>Ort hinzufügen</translation>
    </message>
    <message>
        <source>A path can&apos;t be read.</source>
        <extracomment>Shown while a place&apos;s path is not one the program can go to.</extracomment>
        <translation>Ein Pfad kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The Quick Access sheet&apos;s button that stores the list.</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the sheet that edits the favourite places.</extracomment>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>Folders and files to go to from the path bar&apos;s right click and from the list&apos;s empty space; a file opens its folder with the cursor on it. A path is local (~ allowed) or an sftp:// URL.</source>
        <extracomment>The explanation at the top of the Quick Access sheet.</extracomment>
        <translation>Ordner und Dateien, zu denen Sie per Rechtsklick auf die Pfadleiste und auf die leere Fläche der Liste springen; eine Datei öffnet ihren Ordner mit dem Cursor darauf. Ein Pfad ist lokal (~ erlaubt) oder eine sftp://-URL.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Quick Access sheet&apos;s button that closes it without storing anything.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Placeholder of a Quick Access place&apos;s name field.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>Placeholder of a Quick Access place&apos;s path field.</extracomment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button of a Quick Access place that picks its file or folder.</extracomment>
        <translation>Wählen…</translation>
    </message>
</context>
<context>
    <name>quon::QuonTerminalView</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>quon::RarRequests</name>
    <message>
        <source>rar was not found. Install RARLAB&apos;s rar command-line tool, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>rar wurde nicht gefunden. Installieren Sie das Befehlszeilenwerkzeug rar von RARLAB oder tragen Sie bei geschlossenem Quondeck seinen Pfad als „rarBinary“ in %1 ein.</translation>
    </message>
    <message>
        <source>Compressing to %1</source>
        <extracomment>Operation title; %1 is the new archive&apos;s name.</extracomment>
        <translation>Komprimieren nach %1</translation>
    </message>
</context>
<context>
    <name>quon::RarSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the RAR sheet that picks the archive&apos;s folder in a dialog.</extracomment>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Solid archive</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>Solides Archiv</translation>
    </message>
    <message>
        <source>Add recovery record</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>Wiederherstellungsdaten hinzufügen</translation>
    </message>
    <message>
        <source>Compress</source>
        <extracomment>Button of the RAR sheet that makes the archive.</extracomment>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>Add to RAR Archive</source>
        <extracomment>Title of the sheet that makes a RAR archive.</extracomment>
        <translation>Zu RAR-Archiv hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the archive name field</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>In:</source>
        <extracomment>Label of the RAR archive&apos;s folder field</extracomment>
        <translation>In:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <extracomment>Label of the RAR compression level menu</extracomment>
        <translation>Kompression:</translation>
    </message>
    <message>
        <source>One compressed stream for all the files: smaller, slower to update or to extract one file from (-s)</source>
        <extracomment>Help text of the solid archive check box</extracomment>
        <translation>Ein komprimierter Datenstrom für alle Dateien: kleiner, aber langsamer beim Aktualisieren oder beim Entpacken einer einzelnen Datei (-s)</translation>
    </message>
    <message>
        <source>Redundancy rar can repair a damaged archive from (-rr)</source>
        <extracomment>Help text of the recovery record check box</extracomment>
        <translation>Redundanz, mit der rar ein beschädigtes Archiv reparieren kann (-rr)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the RAR sheet that closes it without making an archive.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Title of the dialog that picks a RAR archive&apos;s folder.</extracomment>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>quon::RemotePlaces</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner of a panel while it logs in; %1 is the host, such as ann@example.org:2222.</extracomment>
        <translation>Verbindung zu %1…</translation>
    </message>
    <message>
        <source>Not a directory on %1: %2</source>
        <extracomment>Failure alert of a connect; %1 is the host, %2 the path that is no folder there.</extracomment>
        <translation>Kein Ordner auf %1: %2</translation>
    </message>
    <message>
        <source>An archive is not a directory a terminal can open.</source>
        <extracomment>Failure alert when a terminal is asked for inside an archive.</extracomment>
        <translation>Ein Archiv ist kein Ordner, den ein Terminal öffnen kann.</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <extracomment>Failure alert; %1 is the terminal application that did not start.</extracomment>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>quon::ResultGrid</name>
    <message>
        <source>Copy Value</source>
        <extracomment>Context menu of a SQL result cell: puts the cell&apos;s value on the clipboard.</extracomment>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Copy Rows as TSV</source>
        <extracomment>Context menu of SQL result rows: the column names and the selected rows as tab-separated text.</extracomment>
        <translation>Zeilen als TSV kopieren</translation>
    </message>
    <message>
        <source>Set NULL</source>
        <extracomment>Context menu of an editable SQL result cell: stores NULL in it on the server.</extracomment>
        <translation>Auf NULL setzen</translation>
    </message>
    <message>
        <source>Delete Row…</source>
        <extracomment>Context menu of one selected SQL result row: deletes it on the server, after a question.</extracomment>
        <translation>Zeile löschen…</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Rows…</source>
        <extracomment>Context menu of selected SQL result rows; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>%n Zeile löschen…</numerusform>
            <numerusform>%n Zeilen löschen…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this row?</source>
        <extracomment>Question before deleting one SQL result row on the server.</extracomment>
        <translation>Diese Zeile löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n rows?</source>
        <extracomment>Question before deleting SQL result rows on the server; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>%n Zeile löschen?</numerusform>
            <numerusform>%n Zeilen löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>DELETE on the server, by primary key. There is no undo.</source>
        <extracomment>Detail of the question before deleting SQL result rows.</extracomment>
        <translation>DELETE auf dem Server, über den Primärschlüssel. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button that deletes SQL result rows on the server.</extracomment>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>quon::RootToggle</name>
    <message>
        <source>Leave root mode (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>Root-Modus verlassen (%1)</translation>
    </message>
    <message>
        <source>Root mode: work as root in the active panel (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>Root-Modus: im aktiven Panel als root arbeiten (%1)</translation>
    </message>
</context>
<context>
    <name>quon::RowControls</name>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves a row up in an ordered list</extracomment>
        <translation>Weiter oben im Menü</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves a row down in an ordered list</extracomment>
        <translation>Weiter unten im Menü</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the button that removes a row from a list</extracomment>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>quon::RuleDetail</name>
    <message>
        <source>File Type</source>
        <extracomment>Heading of the editor of an Open With rule</extracomment>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Files with one of these extensions get Open With ▸ in their menu: the default app first, then the apps listed here.</source>
        <extracomment>Explanation under the heading of the editor of an Open With rule</extracomment>
        <translation>Dateien mit einer dieser Endungen erhalten „Öffnen mit ▸“ in ihrem Menü: zuerst die Standardanwendung, dann die hier aufgeführten Anwendungen.</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of a rule&apos;s extensions</extracomment>
        <translation>Endungen</translation>
    </message>
    <message>
        <source>e.g. jpg, jpeg</source>
        <extracomment>Placeholder of a rule&apos;s extensions</extracomment>
        <translation>z. B. jpg, jpeg</translation>
    </message>
    <message>
        <source>Apps</source>
        <extracomment>Heading of a rule&apos;s applications</extracomment>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>No apps yet — add one below.</source>
        <extracomment>What a rule&apos;s list of applications shows while it has none</extracomment>
        <translation>Noch keine Anwendungen – fügen Sie unten eine hinzu.</translation>
    </message>
    <message>
        <source>Add App</source>
        <extracomment>Menu button that adds an application to a rule</extracomment>
        <translation>Anwendung hinzufügen</translation>
    </message>
    <message>
        <source>Type at least one extension: until then this file type matches nothing.</source>
        <extracomment>Warning under the extensions of a rule that has none</extracomment>
        <translation>Geben Sie mindestens eine Endung ein: Bis dahin passt dieser Dateityp auf nichts.</translation>
    </message>
    <message>
        <source>Separated by commas or spaces; the dot and capitals don&apos;t matter.</source>
        <extracomment>Hint under the extensions of a rule</extracomment>
        <translation>Durch Kommas oder Leerzeichen getrennt; Punkt und Großschreibung spielen keine Rolle.</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>Under an application of a rule whose desktop file is gone; %1 is its path</extracomment>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Apps that open .%1</source>
        <extracomment>Section of the Add App menu; %1 is the rule&apos;s first extension</extracomment>
        <translation>Anwendungen, die .%1 öffnen</translation>
    </message>
    <message>
        <source>Choose Another App…</source>
        <extracomment>Last entry of the Add App menu: opens the application chooser</extracomment>
        <translation>Andere Anwendung wählen…</translation>
    </message>
</context>
<context>
    <name>quon::SQLContentView</name>
    <message>
        <source>Read the page again</source>
        <extracomment>Help of the SQL content tab&apos;s reload button</extracomment>
        <translation>Seite erneut lesen</translation>
    </message>
    <message>
        <source>Reading…</source>
        <extracomment>Help of the SQL content tab&apos;s spinner while a page is read</extracomment>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <source>Page cut short to save memory</source>
        <extracomment>Pager note of the SQL content tab: the driver kept fewer rows than a page to bound memory</extracomment>
        <translation>Seite gekürzt, um Speicher zu sparen</translation>
    </message>
    <message>
        <source>Put the cursor on a table to see its rows — or write SQL in the SQL tab.</source>
        <extracomment>The SQL content tab on a connection or database without a table</extracomment>
        <translation>Setzen Sie den Cursor auf eine Tabelle, um ihre Zeilen zu sehen – oder schreiben Sie SQL im SQL-Tab.</translation>
    </message>
    <message>
        <source>Open a connection on the left.</source>
        <extracomment>The SQL content tab without a connection</extracomment>
        <translation>Öffnen Sie links eine Verbindung.</translation>
    </message>
</context>
<context>
    <name>quon::SQLModel</name>
    <message>
        <source>Connections</source>
        <extracomment>Root of the SQL navigator&apos;s path bar</extracomment>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>1 connection</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 Verbindung</translation>
    </message>
    <message>
        <source>%1 connections</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 Verbindungen</translation>
    </message>
    <message>
        <source>1 database</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 Datenbank</translation>
    </message>
    <message>
        <source>%1 databases</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 Datenbanken</translation>
    </message>
    <message>
        <source>Connecting to %1 (%2)…</source>
        <extracomment>SQL navigator busy line: profile name, then its summary</extracomment>
        <translation>Verbindung zu %1 (%2)…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>SQL navigator busy line: a database&apos;s name</extracomment>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Reading the databases on %1…</source>
        <extracomment>SQL navigator busy line: a connection&apos;s name</extracomment>
        <translation>Datenbanken auf %1 werden gelesen…</translation>
    </message>
    <message>
        <source>Opened.</source>
        <extracomment>Connection sheet: the SQLite file opened</extracomment>
        <translation>Geöffnet.</translation>
    </message>
    <message>
        <source>Connected: %1 database(s) visible.</source>
        <extracomment>Connection sheet: the test reached the server</extracomment>
        <translation>Verbunden: %1 Datenbank(en) sichtbar.</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Column header in the SQL navigator, over the databases&apos; details</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>connected</source>
        <extracomment>SQL navigator: a connection that is open</extracomment>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <extracomment>SQL navigator: the number of tables of a database</extracomment>
        <translation>%1 Tabellen</translation>
    </message>
    <message>
        <source>database</source>
        <extracomment>SQL navigator: the type of a database line</extracomment>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>view</source>
        <extracomment>SQL navigator: the type of a view</extracomment>
        <translation>View</translation>
    </message>
    <message>
        <source>table</source>
        <extracomment>SQL navigator: the type of a table</extracomment>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>1 table</source>
        <extracomment>SQL navigator status line, its tables part</extracomment>
        <translation>1 Tabelle</translation>
    </message>
    <message>
        <source>1 view</source>
        <extracomment>SQL navigator status line, its views part</extracomment>
        <translation>1 View</translation>
    </message>
    <message>
        <source>%1 views</source>
        <extracomment>SQL navigator status line, its views part; %1 is a number above 1.</extracomment>
        <translation>%1 Views</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>SQL navigator status line: %1 the tables part (&quot;2 tables&quot;), %2 the views part (&quot;1 view&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keyring is locked, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save met a locked keyring whose unlock was refused</extracomment>
        <translation>Der Schlüsselbund ist gesperrt, daher konnte das Passwort nicht gespeichert werden. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>No keyring answered on this computer, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save found no keyring (Secret Service) on this computer</extracomment>
        <translation>Auf diesem Computer antwortet kein Schlüsselbund, daher konnte das Passwort nicht gespeichert werden. Es wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>quon::SQLNavigatorView</name>
    <message>
        <source>No connections yet</source>
        <extracomment>The SQL navigator with no saved connections</extracomment>
        <translation>Noch keine Verbindungen</translation>
    </message>
</context>
<context>
    <name>quon::SQLWorkspace</name>
    <message>
        <source>No connection</source>
        <extracomment>Title of the SQL workspace while the navigator stands on no connection</extracomment>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>SQL content pager: the rows on show out of the table&apos;s count</extracomment>
        <translation>%1–%2 von %3</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner of the SQL content tab while it reads a page of the table</extracomment>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Filtering %1: WHERE %2</source>
        <extracomment>Busy banner of the SQL content tab while it reads the rows that match the filter</extracomment>
        <translation>%1 wird gefiltert: WHERE %2</translation>
    </message>
</context>
<context>
    <name>quon::SQLWorkspaceView</name>
    <message>
        <source>Content</source>
        <extracomment>SQL workspace tab: the table&apos;s rows</extracomment>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The table&apos;s rows, a page at a time</source>
        <extracomment>Help of the SQL workspace&apos;s Content tab</extracomment>
        <translation>Die Zeilen der Tabelle, seitenweise</translation>
    </message>
</context>
<context>
    <name>quon::SQLitePreview</name>
    <message>
        <source>The cell could not be written</source>
        <extracomment>Alert after a database cell&apos;s edit failed; SQLite&apos;s reason follows.</extracomment>
        <translation>Die Zelle konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <extracomment>Context menu of a database cell: puts the cell&apos;s value on the clipboard.</extracomment>
        <translation>Wert kopieren</translation>
    </message>
    <message>
        <source>Set to NULL</source>
        <extracomment>Context menu of a database cell in edit mode: stores NULL in the cell.</extracomment>
        <translation>Auf NULL setzen</translation>
    </message>
</context>
<context>
    <name>quon::SQLiteTablesModel</name>
    <message>
        <source>%1 (view)</source>
        <extracomment>A view&apos;s entry in a database&apos;s list of tables; %1 is its name.</extracomment>
        <translation>%1 (View)</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Title of the names&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Title of the row counts&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>Zeilen</translation>
    </message>
</context>
<context>
    <name>quon::SearchField</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the preview&apos;s find field</extracomment>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>quon::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings window</extracomment>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>quon::StatusLine</name>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Status line: the number of files in the listing.</extracomment>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs</source>
        <extracomment>Status line: the number of folders in the listing.</extracomment>
        <translation>
            <numerusform>%1 Ordner</numerusform>
            <numerusform>%1 Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>Status line: the bytes of the listing&apos;s files.</extracomment>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Byte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3%4</source>
        <extracomment>Status line: counts of the listing; files, folders, bytes, then a short size like &quot; (1.2 MB)&quot; or empty.</extracomment>
        <translation>%1, %2, %3%4</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1  (%2 bytes%3)</source>
        <extracomment>Status line: what is selected; %1 the count, %2 the bytes, %3 &quot;, &quot; and a short size, or empty.</extracomment>
        <translation>
            <numerusform>Ausgewählt: %1  (%2 Byte%3)</numerusform>
            <numerusform>Ausgewählt: %1  (%2 Byte%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs not sized</source>
        <extracomment>Status line: folders among the selection whose size is not known.</extracomment>
        <translation>
            <numerusform>%1 Ordner ohne Größe</numerusform>
            <numerusform>%1 Ordner ohne Größe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1  (%2 bytes%3 + %4)</source>
        <extracomment>Status line: what is selected; %1 the count, %2 the bytes, %3 &quot;, &quot; and a short size or empty, %4 the folders without a size.</extracomment>
        <translation>
            <numerusform>Ausgewählt: %1  (%2 Byte%3 + %4)</numerusform>
            <numerusform>Ausgewählt: %1  (%2 Byte%3 + %4)</numerusform>
        </translation>
    </message>
    <message>
        <source>SFTP · %1</source>
        <extracomment>Status line of a panel on a host; %1 is the host.</extracomment>
        <translation>SFTP · %1</translation>
    </message>
    <message>
        <source>archive copy, read-only</source>
        <extracomment>Status line of a panel inside a copy of an archive from a host or from inside another archive.</extracomment>
        <translation>Archivkopie, schreibgeschützt</translation>
    </message>
    <message>
        <source>archive: copy out or delete</source>
        <extracomment>Status line of a panel inside an archive, whose entries can be copied out or deleted but not added.</extracomment>
        <translation>Archiv: herauskopieren oder löschen</translation>
    </message>
    <message numerus="yes">
        <source>Free: %1 bytes%2</source>
        <extracomment>Status line: free space of the volume; %1 the bytes, %2 a short size like &quot; (1.2 GB)&quot; or empty.</extracomment>
        <translation>
            <numerusform>Frei: %1 Byte%2</numerusform>
            <numerusform>Frei: %1 Byte%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Free: %1</source>
        <extracomment>Status line: free space of the volume where the exact bytes do not fit; %1 a short size like &quot;54.0 GB&quot;.</extracomment>
        <translation>Frei: %1</translation>
    </message>
</context>
<context>
    <name>quon::TabButton</name>
    <message>
        <source>This tab is waiting for an answer</source>
        <extracomment>Tooltip of the orange dot on a tab</extracomment>
        <translation>Dieser Tab wartet auf eine Antwort</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Tooltip of a tab&apos;s close mark
----------
Context menu item of a tab</extracomment>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <extracomment>Context menu item of a tab</extracomment>
        <translation>Andere Tabs schließen</translation>
    </message>
</context>
<context>
    <name>quon::TabDiff</name>
    <message>
        <source>Nothing to diff in %1.</source>
        <extracomment>A comparison refused: %1 is a place that shows nothing to compare.</extracomment>
        <translation>In %1 gibt es nichts zu vergleichen.</translation>
    </message>
</context>
<context>
    <name>quon::TabGit</name>
    <message>
        <source>The panel has left the repository; nothing was committed.</source>
        <extracomment>The commit sheet was answered after its panel went to another folder.</extracomment>
        <translation>Das Panel hat das Repository verlassen; es wurde nichts committet.</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>A commit refused because the repository is not trusted (any more).</extracomment>
        <translation>Pull, Commit und Push sind aus, bis Sie diesem Repository vertrauen</translation>
    </message>
</context>
<context>
    <name>quon::TabStrip</name>
    <message>
        <source>More tabs</source>
        <extracomment>Tooltip of the chevron that lists the tabs the strip has no room for</extracomment>
        <translation>Weitere Tabs</translation>
    </message>
</context>
<context>
    <name>quon::TabsModel</name>
    <message>
        <source>%1 is running in it.</source>
        <extracomment>What closing a terminal tab would end; %1 is the running program&apos;s name.</extracomment>
        <translation>Darin läuft %1.</translation>
    </message>
    <message>
        <source>Close the tab “%1”?</source>
        <extracomment>Title of the question before closing a tab in which work runs; %1 is the tab&apos;s title.</extracomment>
        <translation>Tab „%1“ schließen?</translation>
    </message>
    <message>
        <source>%1 Closing the tab ends it.</source>
        <extracomment>Message of that question; %1 says what runs.</extracomment>
        <translation>%1 Das Schließen des Tabs beendet es.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One line of the question before closing the other tabs: a tab&apos;s title and what runs in it.</extracomment>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>Close the other tab?</source>
        <extracomment>Title of the question before closing the one other tab while work runs in it.</extracomment>
        <translation>Den anderen Tab schließen?</translation>
    </message>
    <message>
        <source>Close the %1 other tabs?</source>
        <extracomment>Title of the question before closing the other tabs; %1 is their number.</extracomment>
        <translation>Die %1 anderen Tabs schließen?</translation>
    </message>
    <message>
        <source>Closing the tabs ends it.</source>
        <extracomment>Last line of the question before closing the other tabs.</extracomment>
        <translation>Das Schließen der Tabs beendet es.</translation>
    </message>
    <message>
        <source>%1 is running in the terminal tab “%2”.</source>
        <extracomment>Why the program cannot quit yet; %1 is a program, %2 the title of its terminal tab.</extracomment>
        <translation>%1 läuft im Terminal-Tab „%2“.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>The title of a terminal tab that has no pane.</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>A copy, move or delete is still running.</source>
        <extracomment>Why the program cannot quit yet.</extracomment>
        <translation>Ein Kopier-, Verschiebe- oder Löschvorgang läuft noch.</translation>
    </message>
    <message>
        <source>%1 copies, moves or deletes are still running.</source>
        <extracomment>Why the program cannot quit yet; %1 is a number above one.</extracomment>
        <translation>%1 Kopier-, Verschiebe- oder Löschvorgänge laufen noch.</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t close yet</source>
        <extracomment>Title of the alert that lists what keeps the program from quitting.</extracomment>
        <translation>Quondeck kann noch nicht beendet werden</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Neuer Tab</translation>
    </message>
    <message>
        <source>Open a tab of this kind on the same places as this one</source>
        <extracomment>Detail of the palette&apos;s &quot;New tab&quot; command.</extracomment>
        <translation>Einen Tab dieser Art an denselben Orten wie diesen öffnen</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Zu einem Dateien-Tab</translation>
    </message>
    <message>
        <source>The next Files tab, or a new one when there is none</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Files tab&quot; command.</extracomment>
        <translation>Der nächste Dateien-Tab oder ein neuer, wenn es keinen gibt</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Zu einem Terminal-Tab</translation>
    </message>
    <message>
        <source>The next Terminal tab, or a new one where this tab is</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Terminal tab&quot; command.</extracomment>
        <translation>Der nächste Terminal-Tab oder ein neuer an der Stelle dieses Tabs</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Tab schließen</translation>
    </message>
    <message>
        <source>Close this tab; the last one closes the window</source>
        <extracomment>Detail of the palette&apos;s &quot;Close tab&quot; command.</extracomment>
        <translation>Diesen Tab schließen; der letzte schließt das Fenster</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Nächster Tab</translation>
    </message>
    <message>
        <source>Go to the tab on the right</source>
        <extracomment>Detail of the palette&apos;s &quot;Next tab&quot; command.</extracomment>
        <translation>Zum Tab rechts wechseln</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Vorheriger Tab</translation>
    </message>
    <message>
        <source>Go to the tab on the left</source>
        <extracomment>Detail of the palette&apos;s &quot;Previous tab&quot; command.</extracomment>
        <translation>Zum Tab links wechseln</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended; %1 is its exit code, %2 the key that closes the tab.</extracomment>
        <translation>Prozess mit Code %1 beendet – %2 schließt den Tab</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended without an exit code; %1 is the key that closes the tab.</extracomment>
        <translation>Prozess beendet – %1 schließt den Tab</translation>
    </message>
</context>
<context>
    <name>quon::TerminalPanes</name>
    <message>
        <source>Close the pane “%1”?</source>
        <extracomment>Title of the question before closing a terminal pane in which a program runs; %1 is the pane&apos;s title.</extracomment>
        <translation>Bereich „%1“ schließen?</translation>
    </message>
    <message>
        <source>%1 is running in it. Closing the pane ends it.</source>
        <extracomment>Message of that question; %1 is the running program&apos;s name.</extracomment>
        <translation>Darin läuft %1. Das Schließen des Bereichs beendet es.</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended; %1 is its exit code, %2 the key that closes the pane.</extracomment>
        <translation>Prozess mit Code %1 beendet – %2 schließt den Bereich</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended without an exit code; %1 is the key that closes the pane.</extracomment>
        <translation>Prozess beendet – %1 schließt den Bereich</translation>
    </message>
    <message>
        <source>Split Left and Right</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Links und rechts teilen</translation>
    </message>
    <message>
        <source>Split Top and Bottom</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Oben und unten teilen</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Bereich schließen</translation>
    </message>
</context>
<context>
    <name>quon::TextEditorsDetail</name>
    <message>
        <source>Add App…</source>
        <extracomment>Button that adds an application to the text editors</extracomment>
        <translation>Anwendung hinzufügen…</translation>
    </message>
    <message>
        <source>Add Terminal Command</source>
        <extracomment>Button that adds a terminal command to the text editors</extracomment>
        <translation>Terminalbefehl hinzufügen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the program&apos;s own list of text editors</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Heading of the editor of the text editors</extracomment>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>Every text file gets these editors in Open With ▸, after the default app and any apps its extension adds. Which files count as text is set in the Text Files tab.</source>
        <extracomment>Explanation under the heading of the editor of the text editors</extracomment>
        <translation>Jede Textdatei erhält diese Editoren unter „Öffnen mit ▸“, nach der Standardanwendung und den Anwendungen, die ihre Endung hinzufügt. Welche Dateien als Text gelten, legt der Tab „Textdateien“ fest.</translation>
    </message>
    <message>
        <source>Editors</source>
        <extracomment>Heading of the list of text editors</extracomment>
        <translation>Editoren</translation>
    </message>
    <message>
        <source>No editors.</source>
        <extracomment>What the list of text editors shows while it has none</extracomment>
        <translation>Keine Editoren.</translation>
    </message>
    <message>
        <source>Apps and terminal commands</source>
        <extracomment>Heading of the explanation of the two kinds of text editors</extracomment>
        <translation>Anwendungen und Terminalbefehle</translation>
    </message>
    <message>
        <source>An app gets the files — copies, for files on a host or in an archive. A terminal command (vim, nvim -p, micro, hx) opens in a terminal tab with the files after it; for a host&apos;s files it runs on the host over ssh, and in root mode through sudoedit.</source>
        <extracomment>Explanation of the two kinds of text editors</extracomment>
        <translation>Eine Anwendung erhält die Dateien – Kopien bei Dateien auf einem Host oder in einem Archiv. Ein Terminalbefehl (vim, nvim -p, micro, hx) öffnet sich in einem Terminal-Tab mit den Dateien dahinter; für Dateien eines Hosts läuft er auf dem Host über ssh, im Root-Modus über sudoedit.</translation>
    </message>
    <message>
        <source>No app chosen</source>
        <extracomment>An application editor&apos;s line while it names no application</extracomment>
        <translation>Keine Anwendung gewählt</translation>
    </message>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a text editor&apos;s name</extracomment>
        <translation>Name im Menü</translation>
    </message>
    <message>
        <source>Command:</source>
        <extracomment>Label before a terminal editor&apos;s command</extracomment>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>e.g. vim</source>
        <extracomment>Placeholder of a terminal editor&apos;s command</extracomment>
        <translation>z. B. vim</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Link that picks another application for a text editor</extracomment>
        <translation>Ändern…</translation>
    </message>
</context>
<context>
    <name>quon::TextFilesPane</name>
    <message>
        <source>Extension</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Grammar</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>Grammatik</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button that adds the typed extensions</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the built-in extensions and grammars</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Add extensions: url, nfo, .cfg …</source>
        <extracomment>Placeholder of the field that adds extensions shown as text</extracomment>
        <translation>Endungen hinzufügen: url, nfo, .cfg …</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <extracomment>Heading of the Text Files pane</extracomment>
        <translation>Als Text angezeigt</translation>
    </message>
    <message>
        <source>F3 shows these as text whatever the system calls them, coloured with the grammar chosen here. Source code and files the system knows as text are shown as text anyway.</source>
        <extracomment>Help text of the Text Files pane</extracomment>
        <translation>F3 zeigt diese als Text, egal wie das System sie nennt, gefärbt mit der hier gewählten Grammatik. Quellcode und Dateien, die das System als Text kennt, werden ohnehin als Text angezeigt.</translation>
    </message>
    <message>
        <source>The grammar that colours .%1</source>
        <extracomment>Tooltip of an extension&apos;s grammar button; %1 is the extension</extracomment>
        <translation>Die Grammatik, die .%1 färbt</translation>
    </message>
    <message>
        <source>Stop forcing .%1 as text</source>
        <extracomment>Tooltip of an extension&apos;s remove button; %1 is the extension</extracomment>
        <translation>.%1 nicht mehr als Text erzwingen</translation>
    </message>
</context>
<context>
    <name>quon::TextToolControls</name>
    <message>
        <source>Line numbers</source>
        <extracomment>Preview tool bar: shows or hides the line numbers</extracomment>
        <translation>Zeilennummern</translation>
    </message>
    <message>
        <source>Don&apos;t wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines wrap.</extracomment>
        <translation>Lange Zeilen nicht umbrechen</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines don&apos;t wrap.</extracomment>
        <translation>Lange Zeilen umbrechen</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <extracomment>Preview tool bar: the find button while the find bar shows.</extracomment>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <extracomment>Preview tool bar: the find button; the key follows in parentheses.</extracomment>
        <translation>Im Text suchen</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>Kleinerer Text</translation>
    </message>
    <message>
        <source>Larger text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>Größerer Text</translation>
    </message>
    <message>
        <source>Text size of the list</source>
        <extracomment>Preview tool bar: back to the text size of the file lists</extracomment>
        <translation>Textgröße der Liste</translation>
    </message>
    <message>
        <source>Back to the text</source>
        <extracomment>Preview tool bar: the switch back from the tree to the text.</extracomment>
        <translation>Zurück zum Text</translation>
    </message>
    <message>
        <source>Show the data as a tree</source>
        <extracomment>Preview tool bar: the switch from the text to a tree of the data.</extracomment>
        <translation>Die Daten als Baum zeigen</translation>
    </message>
    <message>
        <source>Back to the HTML source</source>
        <extracomment>Preview tool bar: the switch back from the drawn page to its HTML.</extracomment>
        <translation>Zurück zum HTML-Quelltext</translation>
    </message>
    <message>
        <source>Show the page as a browser draws it</source>
        <extracomment>Preview tool bar: the switch from the HTML source to the drawn page.</extracomment>
        <translation>Die Seite so zeigen, wie ein Browser sie darstellt</translation>
    </message>
</context>
<context>
    <name>quon::ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>Zum hellen Design wechseln</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>Zum dunklen Design wechseln</translation>
    </message>
</context>
<context>
    <name>quon::ThumbnailSizeBar</name>
    <message>
        <source>Thumbnail size (Ctrl+ / Ctrl−, Ctrl + scroll)</source>
        <extracomment>The thumbnail size slider; Ctrl is the key held</extracomment>
        <translation>Miniaturbildgröße (Ctrl+ / Ctrl−, Ctrl + Scrollen)</translation>
    </message>
</context>
<context>
    <name>quon::ToolLocation</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>Automatisch gefunden</translation>
    </message>
    <message>
        <source>Using %1</source>
        <extracomment>Status under a converter&apos;s path; %1 is the path of the tool that runs</extracomment>
        <translation>Verwendet %1</translation>
    </message>
</context>
<context>
    <name>quon::ToolPathField</name>
    <message>
        <source>Choose…</source>
        <extracomment>Button that opens a file chooser for a tool&apos;s path</extracomment>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>Tooltip of a tool path&apos;s status when a program is there</extracomment>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Nothing executable at this path</source>
        <extracomment>Tooltip of a tool path&apos;s status when no program is there</extracomment>
        <translation>Nichts Ausführbares unter diesem Pfad</translation>
    </message>
</context>
<context>
    <name>quon::ToolWindow</name>
    <message>
        <source>Close (Esc)</source>
        <extracomment>Tooltip of a tool window&apos;s close button.</extracomment>
        <translation>Schließen (Esc)</translation>
    </message>
</context>
<context>
    <name>quon::TransferSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the copy or move sheet that picks the destination folder in a dialog.</extracomment>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>Label above the destination of a copy or move</extracomment>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to rename in place):</source>
        <extracomment>Label above the destination of a move of one item.</extracomment>
        <translation>Nach (Namen ändern, um umzubenennen, oder nur einen Namen eingeben, um an Ort und Stelle umzubenennen):</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to duplicate in place):</source>
        <extracomment>Label above the destination of a copy of one item.</extracomment>
        <translation>Nach (Namen ändern, um umzubenennen, oder nur einen Namen eingeben, um an Ort und Stelle zu duplizieren):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the copy or move sheet that closes it without transferring.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Button of the folder dialog opened from the copy or move sheet.</extracomment>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>quon::UpdatesSection</name>
    <message>
        <source>Check for updates at startup</source>
        <extracomment>Check box in the General settings pane; takes effect at the next start</extracomment>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
</context>
<context>
    <name>quon::VolumeEjection</name>
    <message>
        <source>Could not eject %1</source>
        <extracomment>Alert text; %1 is one line per volume: its name in quotation marks, a colon and the reason.</extracomment>
        <translation>Auswerfen nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>quon::WaitingPill</name>
    <message>
        <source>Press the keys…</source>
        <extracomment>Shown in the keyboard settings while a key is being recorded</extracomment>
        <translation>Tasten drücken…</translation>
    </message>
</context>
</TS>
