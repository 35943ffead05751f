<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutFacts</name>
    <message>
        <source>Quondeck contacts its website only to check for updates: at startup, unless turned off in Settings › General, and when you choose Check for Updates…. %1 It sends no identifier, no file names, nothing about what you do in the app.</source>
        <extracomment>The About window&apos;s privacy statement; %1 is the settings&apos; note on what the check sends.</extracomment>
        <translation>Quondeck se conecta a su sitio web solo para buscar actualizaciones: al iniciarse, salvo que se desactive en Configuración › General, y cuando usted elige Buscar actualizaciones…. %1 No envía ningún identificador, ningún nombre de archivo, nada sobre lo que hace en la aplicación.</translation>
    </message>
    <message>
        <source>Quondeck contacts no server: this build has no update check, and the app sends nothing about you, your files or what you do in it.</source>
        <extracomment>The About window&apos;s privacy statement in a build without the update check.</extracomment>
        <translation>Quondeck no se conecta a ningún servidor: esta versión no busca actualizaciones, y la aplicación no envía nada sobre usted, sus archivos ni lo que hace en ella.</translation>
    </message>
    <message>
        <source>Includes third-party software: see Acknowledgements… below.</source>
        <extracomment>The About window&apos;s first section.</extracomment>
        <translation>Incluye software de terceros: vea Agradecimientos… más abajo.</translation>
    </message>
    <message>
        <source>No warranty.</source>
        <extracomment>Heading of the About window&apos;s warranty section; the full stops are not shown.</extracomment>
        <translation>Sin garantía.</translation>
    </message>
    <message>
        <source>Quondeck is provided “as is”, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall the author be liable for any claim, damages — loss of data included — or other liability, whether in an action of contract, tort or otherwise, arising from, out of or in connection with the software or its use. You use it at your own risk.</source>
        <extracomment>The About window&apos;s warranty section.</extracomment>
        <translation>Quondeck se proporciona «tal cual», sin garantía de ningún tipo, expresa o implícita, incluidas, entre otras, las garantías de comerciabilidad, idoneidad para un fin determinado y no infracción. En ningún caso el autor será responsable de ninguna reclamación, daño —incluida la pérdida de datos— u otra responsabilidad, ya sea en una acción contractual, extracontractual o de otro tipo, que surja del software, de su uso o en relación con ellos. Usted lo usa bajo su propio riesgo.</translation>
    </message>
    <message>
        <source>Privacy.</source>
        <extracomment>Heading of the About window&apos;s privacy section; the full stops are not shown.</extracomment>
        <translation>Privacidad.</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner while a host is being reached; %1 is the host.</extracomment>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner while a folder is read; %1 is the folder&apos;s name.</extracomment>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Reading %1 on %2…</source>
        <extracomment>Busy banner while a remote folder is read; %1 is the folder&apos;s name, %2 the host.</extracomment>
        <translation>Leyendo %1 en %2…</translation>
    </message>
    <message>
        <source>Extracting %1…</source>
        <extracomment>Busy banner while an archive member is unpacked for the preview; %1 is its name.</extracomment>
        <translation>Extrayendo %1…</translation>
    </message>
    <message>
        <source>Downloading %1 from %2…</source>
        <extracomment>Busy banner while a remote file is fetched for the preview; %1 is its name, %2 the host.</extracomment>
        <translation>Descargando %1 desde %2…</translation>
    </message>
</context>
<context>
    <name>ActivityBanner</name>
    <message>
        <source>Stop</source>
        <extracomment>Button of the busy banner that stops the work it shows.</extracomment>
        <translation>Detener</translation>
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
        <translation>Nueva pestaña de archivos</translation>
    </message>
    <message>
        <source>New SQL Tab</source>
        <extracomment>Menu item that opens a new tab with the SQL client</extracomment>
        <translation>Nueva pestaña SQL</translation>
    </message>
    <message>
        <source>New Terminal Tab</source>
        <extracomment>Menu item that opens a new tab with a terminal</extracomment>
        <translation>Nueva pestaña de terminal</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>Menu item that shows the next Files tab, or opens one</extracomment>
        <translation>Ir a una pestaña de archivos</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>Menu item that shows the next SQL tab, or opens one</extracomment>
        <translation>Ir a una pestaña SQL</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>Menu item that shows the next Terminal tab, or opens one</extracomment>
        <translation>Ir a una pestaña de terminal</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>A kind of tab</extracomment>
        <translation>Archivos</translation>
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
        <translation>Seguir al sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme setting</extracomment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme setting</extracomment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Colour preset</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Petrol</source>
        <extracomment>Colour preset: a dark blue-green</extracomment>
        <translation>Petróleo</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>Colour preset</extracomment>
        <translation>Negro</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>Colour preset</extracomment>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Left List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Lista izquierda</translation>
    </message>
    <message>
        <source>Right List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Lista derecha</translation>
    </message>
    <message>
        <source>Left Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Vista previa izquierda</translation>
    </message>
    <message>
        <source>Right Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Vista previa derecha</translation>
    </message>
    <message>
        <source>Databases and Tables</source>
        <extracomment>Settings › Colours: the SQL tab&apos;s navigator</extracomment>
        <translation>Bases de datos y tablas</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>Settings › Colours: the SQL tab&apos;s rows and output</extracomment>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>SQL Editor</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Editor SQL</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>Colour preset</extracomment>
        <translation>Marino</translation>
    </message>
    <message>
        <source>Graphite</source>
        <extracomment>Colour preset</extracomment>
        <translation>Grafito</translation>
    </message>
    <message>
        <source>Wine</source>
        <extracomment>Colour preset</extracomment>
        <translation>Vino</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>Colour preset</extracomment>
        <translation>Bosque</translation>
    </message>
    <message>
        <source>Plum</source>
        <extracomment>Colour preset</extracomment>
        <translation>Ciruela</translation>
    </message>
    <message>
        <source>Sand</source>
        <extracomment>Colour preset</extracomment>
        <translation>Arena</translation>
    </message>
    <message>
        <source>Mint</source>
        <extracomment>Colour preset</extracomment>
        <translation>Menta</translation>
    </message>
    <message>
        <source>Sky</source>
        <extracomment>Colour preset</extracomment>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Lavender</source>
        <extracomment>Colour preset</extracomment>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Rose</source>
        <extracomment>Colour preset</extracomment>
        <translation>Rosa</translation>
    </message>
</context>
<context>
    <name>ArchiveError</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <extracomment>An archive could not be opened. %1 is the archive&apos;s file name, %2 the reason.</extracomment>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>Not in the archive: %1</source>
        <extracomment>%1 is a path inside an archive.</extracomment>
        <translation>No está en el archivo comprimido: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <extracomment>An archive could not be read. %1 is the archive&apos;s file name, %2 the reason.</extracomment>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” would be written through the link “%2”, outside the destination folder. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 a symbolic link inside the destination folder.</extracomment>
        <translation>Extracción detenida: «%1» se escribiría a través del enlace «%2», fuera de la carpeta de destino. Puede que el archivo comprimido se haya creado para eso.</translation>
    </message>
    <message>
        <source>Files from an archive aren’t extracted to “%1”. For safety, Quondeck extracts only into folders inside your home folder, and never into %2. Extract them into a folder in your home first, then copy them from there.</source>
        <extracomment>%1 is the refused destination folder; %2 lists the folders of the home that are refused always, as &quot;~/.ssh, ~/.gnupg and ~/.config/autostart&quot;.</extracomment>
        <translation>Los archivos de un archivo comprimido no se extraen en «%1». Por seguridad, Quondeck solo extrae en carpetas dentro de su carpeta personal, y nunca en %2. Extráigalos primero en una carpeta de su carpeta personal y cópielos desde allí.</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” is a hard link to “%2”, which this extraction did not write. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 the path its hard link names.</extracomment>
        <translation>Extracción detenida: «%1» es un enlace duro a «%2», que esta extracción no escribió. Puede que el archivo comprimido se haya creado para eso.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <extracomment>Reason an archive could not be opened.</extracomment>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>damaged archive</source>
        <extracomment>Reason an archive could not be read.</extracomment>
        <translation>archivo comprimido dañado</translation>
    </message>
    <message>
        <source>an entry holds more data than its header declares</source>
        <extracomment>Reason an archive could not be read: an entry holds more data than its header says.</extracomment>
        <translation>una entrada contiene más datos de los que declara su cabecera</translation>
    </message>
</context>
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>it is inside “%1”, which was not extracted</source>
        <extracomment>Why an archive entry was not extracted; %1 is the folder above it inside the archive.</extracomment>
        <translation>está dentro de «%1», que no se extrajo</translation>
    </message>
    <message>
        <source>sockets are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>los sockets no se extraen</translation>
    </message>
    <message>
        <source>devices are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>los dispositivos no se extraen</translation>
    </message>
    <message>
        <source>a file or link of that name is in the way</source>
        <extracomment>Why an archive folder was not extracted.</extracomment>
        <translation>un archivo o enlace con ese nombre lo impide</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>una carpeta con ese nombre lo impide</translation>
    </message>
</context>
<context>
    <name>CertificateQuestion</name>
    <message>
        <source>The certificate of %1 could not be verified</source>
        <extracomment>Title of the question whether to trust a server certificate the check refused; %1 is the host</extracomment>
        <translation>No se pudo verificar el certificado de %1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The names of a server certificate when it carries none</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Fingerprint (SHA-256):
%1

Names: %2

Trust it only when you know it is the server&apos;s own certificate, for example when its administrator gave you the same fingerprint. “%3” then accepts this certificate and no other; nothing has been sent yet.</source>
        <extracomment>Message of the question whether to trust a server certificate; %1 its SHA-256 fingerprint, %2 the names it is valid for, %3 the saved connection&apos;s name</extracomment>
        <translation>Huella digital (SHA-256):
%1

Nombres: %2

Confíe en él solo si sabe que es el certificado propio del servidor, por ejemplo cuando su administrador le dio la misma huella digital. «%3» aceptará entonces este certificado y ningún otro; todavía no se ha enviado nada.</translation>
    </message>
</context>
<context>
    <name>CloseAlert</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of the alert that says why the program cannot quit yet.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The confirming button of a question before closing a tab or pane in which work runs.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The cancelling button of that question.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ColoursPane</name>
    <message>
        <source>%1: background %2, text %3</source>
        <extracomment>Tooltip of a terminal colour preset: %1 its name, %2 and %3 colours such as #0B0073.</extracomment>
        <translation>%1: fondo %2, texto %3</translation>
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
        <translation>No encontrado. Instálelo con apt install imagemagick o indique la ruta arriba.</translation>
    </message>
    <message>
        <source>Ghostscript:</source>
        <extracomment>Label of Ghostscript&apos;s path in the PDF Compression settings</extracomment>
        <translation>Ghostscript:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Status under Ghostscript&apos;s path when no tool is found; &quot;apt install ghostscript&quot; is a command</extracomment>
        <translation>No encontrado. Instálelo con apt install ghostscript o indique la ruta arriba.</translation>
    </message>
</context>
<context>
    <name>ConverterPresets</name>
    <message>
        <source>New Preset</source>
        <extracomment>Name of a preset the add button has just made</extracomment>
        <translation>Nuevo preajuste</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy Path</source>
        <extracomment>Context menu item: the chosen items&apos; paths go to the clipboard</extracomment>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <extracomment>Context menu item: the chosen items&apos; names go to the clipboard</extracomment>
        <translation>Copiar nombre de archivo</translation>
    </message>
    <message>
        <source>Copy File Size</source>
        <extracomment>Context menu item: the chosen items&apos; sizes in bytes go to the clipboard</extracomment>
        <translation>Copiar tamaño de archivo</translation>
    </message>
    <message>
        <source>Copy File Modification Date</source>
        <extracomment>Context menu item: the chosen items&apos; modification dates go to the clipboard</extracomment>
        <translation>Copiar fecha de modificación</translation>
    </message>
</context>
<context>
    <name>DataTree</name>
    <message>
        <source>… (nested deeper than 200 levels)</source>
        <extracomment>A data tree row standing for what is nested too deep to show.</extracomment>
        <translation>… (anidado a más de 200 niveles)</translation>
    </message>
    <message>
        <source>… (the rest is not shown: the file is too large)</source>
        <extracomment>A data tree row ending a list that is cut short because the file is too large to show whole.</extracomment>
        <translation>… (el resto no se muestra: el archivo es demasiado grande)</translation>
    </message>
</context>
<context>
    <name>EditAlerts</name>
    <message>
        <source>&quot;%1&quot; was changed by someone else.</source>
        <extracomment>Question when the edited file changed on disk; %1 is the file&apos;s name.</extracomment>
        <translation>Otra persona ha cambiado «%1».</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the question about a file changed on disk: keep editing.
----------
Button of the question about unsaved changes: editing goes on.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <extracomment>Button of the question about a file changed on disk: write over the other changes.</extracomment>
        <translation>Guardar de todos modos</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button of the question about a file changed on disk: drop the edit and read the file.</extracomment>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <extracomment>Question before unsaved changes in the preview are left; %1 is the file&apos;s name.</extracomment>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>The preview has changes that aren&apos;t saved. Without saving they are lost.</source>
        <extracomment>Informative text of that question.</extracomment>
        <translation>La vista previa tiene cambios sin guardar. Si no los guarda, se perderán.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of the question about unsaved changes.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <extracomment>Button of the question about unsaved changes: the changes are dropped.</extracomment>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>It changed since the preview read it. Saving now replaces those changes with yours; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question when the edited file changed on disk.</extracomment>
        <translation>Ha cambiado desde que la vista previa lo leyó. Si guarda ahora, esos cambios se sustituirán por los suyos; si recarga, se descartan los suyos y se muestra el archivo tal como está.</translation>
    </message>
    <message>
        <source>It could not be checked for changes since the preview read it. Saving now may replace changes made by someone else; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question before saving a file on a host whose version could not be read.</extracomment>
        <translation>No se pudo comprobar si ha cambiado desde que la vista previa lo leyó. Si guarda ahora, puede sustituir cambios hechos por otra persona; si recarga, se descartan los suyos y se muestra el archivo tal como está.</translation>
    </message>
</context>
<context>
    <name>EditorEditing</name>
    <message>
        <source>New Editor</source>
        <extracomment>The name of a terminal command just added to the text editors</extracomment>
        <translation>Nuevo editor</translation>
    </message>
</context>
<context>
    <name>EntryCounts</name>
    <message>
        <source>1 file</source>
        <extracomment>Part of a sheet&apos;s headline: one file.</extracomment>
        <translation>1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>Part of a sheet&apos;s headline: the number of files.</extracomment>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>1 directory</source>
        <extracomment>Part of a sheet&apos;s headline: one folder.</extracomment>
        <translation>1 carpeta</translation>
    </message>
    <message>
        <source>%1 directories</source>
        <extracomment>Part of a sheet&apos;s headline: the number of folders.</extracomment>
        <translation>%1 carpetas</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Quondeck can&apos;t rewrite %1 archives, so it can&apos;t delete inside them.</source>
        <extracomment>%1 is an archive format&apos;s name, such as ZIP or RAR.</extracomment>
        <translation>Quondeck no puede reescribir archivos comprimidos %1, así que no puede eliminar nada dentro de ellos.</translation>
    </message>
    <message>
        <source>rar couldn&apos;t delete: %1</source>
        <extracomment>%1 is the rar tool&apos;s output, or &quot;exit status&quot; and a number.</extracomment>
        <translation>rar no pudo eliminar: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and deleting it would also delete “%2”. Nothing was deleted.</source>
        <extracomment>%1 is an entry name with * or ?, %2 another entry rar would delete with it.</extracomment>
        <translation>«%1» tiene * o ? en su nombre, que rar interpreta como un patrón, y eliminarlo eliminaría también «%2». No se eliminó nada.</translation>
    </message>
    <message>
        <source>Deleting inside a RAR archive needs RARLAB&apos;s rar command-line tool. Install it, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>Para eliminar dentro de un archivo RAR se necesita la herramienta de línea de órdenes rar de RARLAB. Instálela o, con Quondeck cerrado, indique su ruta como «rarBinary» en %1.</translation>
    </message>
    <message>
        <source>The archive changed while it was rewritten.</source>
        <extracomment>Why deleting inside an archive failed: someone else changed it meanwhile.</extracomment>
        <translation>El archivo comprimido cambió mientras se reescribía.</translation>
    </message>
    <message>
        <source>“%1” has other hard links: rewriting it would split them. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>«%1» tiene otros enlaces duros: reescribirlo los separaría. No se eliminó nada.</translation>
    </message>
    <message>
        <source>“%1” belongs to another user: rewriting it would make it yours. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>«%1» pertenece a otro usuario: reescribirlo lo haría suyo. No se eliminó nada.</translation>
    </message>
    <message>
        <source>“%1” is a hard link to “%2” and would lose its data. Nothing was deleted.</source>
        <extracomment>%1 is an entry that stays, a hard link to %2, which was to be deleted.</extracomment>
        <translation>«%1» es un enlace duro a «%2» y perdería sus datos. No se eliminó nada.</translation>
    </message>
    <message>
        <source>No rar tool at %1. Install RARLAB&apos;s rar command-line tool there, or, with Quondeck closed, set its path as “rarBinary” in %2.</source>
        <extracomment>%1 is the configured path of the rar tool, %2 the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>No hay ninguna herramienta rar en %1. Instale allí la herramienta de línea de órdenes rar de RARLAB o, con Quondeck cerrado, indique su ruta como «rarBinary» en %2.</translation>
    </message>
    <message>
        <source>Already exists: %1</source>
        <extracomment>%1 is the name of the archive already there.</extracomment>
        <translation>Ya existe: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and it would also take “%2” into the archive. Nothing was archived.</source>
        <extracomment>%1 is an item name with * or ?, %2 another item rar would take along.</extracomment>
        <translation>«%1» tiene * o ? en su nombre, que rar interpreta como un patrón, y también metería «%2» en el archivo comprimido. No se comprimió nada.</translation>
    </message>
    <message>
        <source>rar exited with %1.</source>
        <extracomment>%1 is the rar tool&apos;s exit status; its last output lines follow.</extracomment>
        <translation>rar terminó con %1.</translation>
    </message>
    <message>
        <source>The items to compress must be in one directory.</source>
        <extracomment>Items for one RAR archive came from several folders.</extracomment>
        <translation>Los elementos que se comprimen deben estar en una sola carpeta.</translation>
    </message>
    <message>
        <source>ImageMagick was not found at %1. Install it (apt install imagemagick) or, with Quondeck closed, set its path as “magickBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “magickBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>No se encontró ImageMagick en %1. Instálelo (apt install imagemagick) o, con Quondeck cerrado, indique su ruta como «magickBinary» en %2.</translation>
    </message>
    <message>
        <source>Ghostscript was not found at %1. Install it (apt install ghostscript) or, with Quondeck closed, set its path as “ghostscriptBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “ghostscriptBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>No se encontró Ghostscript en %1. Instálelo (apt install ghostscript) o, con Quondeck cerrado, indique su ruta como «ghostscriptBinary» en %2.</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1.</source>
        <extracomment>%1 is the picture&apos;s file name.</extracomment>
        <translation>ImageMagick no pudo convertir %1.</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>Ghostscript no pudo comprimir %1.</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1:</source>
        <extracomment>%1 is the picture&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>ImageMagick no pudo convertir %1:</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1:</source>
        <extracomment>%1 is the document&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>Ghostscript no pudo comprimir %1:</translation>
    </message>
    <message>
        <source>%1 is not a JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 or ICO picture, so it was not converted.</source>
        <extracomment>%1 is a file name; the file was not handed to ImageMagick.</extracomment>
        <translation>%1 no es una imagen JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 ni ICO, así que no se convirtió.</translation>
    </message>
    <message>
        <source>%1 does not begin as a PDF document, so it was not compressed.</source>
        <extracomment>%1 is a file name; the file was not handed to Ghostscript.</extracomment>
        <translation>%1 no empieza como un documento PDF, así que no se comprimió.</translation>
    </message>
    <message>
        <source>“%1” is not a picture format: a format is 1 to 10 letters or digits, such as jpg.</source>
        <extracomment>%1 is the output format of an image preset as stored.</extracomment>
        <translation>«%1» no es un formato de imagen: un formato tiene de 1 a 10 letras o cifras, como jpg.</translation>
    </message>
    <message>
        <source>The suffix “%1” cannot be part of a file name.</source>
        <extracomment>%1 is the file-name suffix of a preset as stored.</extracomment>
        <translation>El sufijo «%1» no puede formar parte de un nombre de archivo.</translation>
    </message>
    <message>
        <source>Could not connect.</source>
        <extracomment>A host could not be reached; ssh&apos;s own words may follow.</extracomment>
        <translation>No se pudo conectar.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <extracomment>The connection to a host broke; details may follow.</extracomment>
        <translation>Se perdió la conexión.</translation>
    </message>
    <message>
        <source>The SFTP server said something unexpected. %1</source>
        <extracomment>%1 describes the reply that made no sense.</extracomment>
        <translation>El servidor SFTP respondió algo inesperado. %1</translation>
    </message>
    <message>
        <source>No such file on the host: %1</source>
        <extracomment>%1 is the name of the missing item.</extracomment>
        <translation>No existe ese archivo en el servidor: %1</translation>
    </message>
    <message>
        <source>Permission denied on the host: %1</source>
        <extracomment>%1 is the name of the item.</extracomment>
        <translation>Permiso denegado en el servidor: %1</translation>
    </message>
    <message>
        <source>The host refused: %1</source>
        <extracomment>%1 is the name of the item the host refused to act on.</extracomment>
        <translation>El servidor se negó: %1</translation>
    </message>
    <message>
        <source>No longer there: %1</source>
        <extracomment>A file operation&apos;s source went away; %1 is its name.</extracomment>
        <translation>Ya no existe: %1</translation>
    </message>
    <message>
        <source>Already exists at the destination: %1</source>
        <extracomment>%1 is the name of the item in the way.</extracomment>
        <translation>Ya existe en el destino: %1</translation>
    </message>
    <message>
        <source>Source and destination are the same: %1</source>
        <extracomment>%1 is the item&apos;s name.</extracomment>
        <translation>El origen y el destino son el mismo: %1</translation>
    </message>
    <message>
        <source>“%1” can&apos;t go into itself: the destination is inside it.</source>
        <extracomment>%1 is the name of the folder being copied or moved.</extracomment>
        <translation>«%1» no puede ir dentro de sí mismo: el destino está dentro.</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>%1 is the name as the user typed it.</extracomment>
        <translation>Nombre no válido: %1</translation>
    </message>
    <message>
        <source>Not moved: %1 is missing at the destination, so the original was kept.</source>
        <extracomment>%1 is the name of the moved item.</extracomment>
        <translation>No se movió: %1 no está en el destino, así que se conservó el original.</translation>
    </message>
    <message>
        <source>Not moved: %1 has %2 bytes at the destination instead of %3, so the original was kept.</source>
        <extracomment>%1 is the item&apos;s name, %2 the size found, %3 the size expected.</extracomment>
        <translation>No se movió: %1 tiene %2 bytes en el destino en lugar de %3, así que se conservó el original.</translation>
    </message>
    <message>
        <source>Not moved: %1 changed while it was being moved, so the original was kept.</source>
        <extracomment>%1 is the name of an item that was written to while it was being moved.</extracomment>
        <translation>No se movió: %1 cambió mientras se movía, así que se conservó el original.</translation>
    </message>
    <message>
        <source>1 item left out:</source>
        <extracomment>First line of the report of the one item an operation left out.</extracomment>
        <translation>1 elemento omitido:</translation>
    </message>
    <message>
        <source>%1 items left out:</source>
        <extracomment>First line of the report of items an operation left out; %1 is their number.</extracomment>
        <translation>%1 elementos omitidos:</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One item an operation left out: %1 is its path, %2 the reason.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the report of items left out; %1 is the number of items not listed.</extracomment>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>An error of unknown kind.</extracomment>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>FileInfoPane</name>
    <message>
        <source>Kind</source>
        <extracomment>File information pane: row label, the file&apos;s type</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>File information pane: the exact size; %1 is the number of bytes with the locale&apos;s grouping</extracomment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>File information pane: the short size (%1) followed by the exact one (%2)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>File information pane: row label, the file&apos;s birth time</extracomment>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Permissions</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Owner</source>
        <extracomment>File information pane: row label, the owner and the group</extracomment>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Link target</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Destino del enlace</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <source>“%1” is not an application that can be started.</source>
        <extracomment>%1 is the editor&apos;s desktop file, chosen in the settings</extracomment>
        <translation>«%1» no es una aplicación que se pueda iniciar.</translation>
    </message>
    <message>
        <source>Could not start “%1”: %2</source>
        <extracomment>%1 is the editor&apos;s desktop file, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo iniciar «%1»: %2</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the system&apos;s reason (such as &quot;no application is registered&quot;)</extracomment>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a web address, %2 the system&apos;s reason (such as &quot;Operation not supported&quot; when there is no browser)</extracomment>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not start “%1”.</source>
        <extracomment>%1 is the editor program chosen in the settings</extracomment>
        <translation>No se pudo iniciar «%1».</translation>
    </message>
</context>
<context>
    <name>FileSearchError</name>
    <message>
        <source>Invalid regular expression: %1</source>
        <extracomment>Find Files: the name pattern does not compile. %1 is the engine&apos;s own description.</extracomment>
        <translation>Expresión regular no válida: %1</translation>
    </message>
    <message>
        <source>Hex bytes are pairs of digits 0–9 and A–F, spaces allowed.</source>
        <extracomment>Find Files: the content in hex mode is not a byte sequence.</extracomment>
        <translation>Los bytes hexadecimales son pares de cifras 0–9 y A–F; se admiten espacios.</translation>
    </message>
</context>
<context>
    <name>FileSearchQuery</name>
    <message>
        <source>containing bytes %1</source>
        <extracomment>Find Files summary of a search by bytes; %1 is the bytes as typed.</extracomment>
        <translation>que contienen los bytes %1</translation>
    </message>
    <message>
        <source>containing “%1”</source>
        <extracomment>Find Files summary of a search by text; %1 is the text as typed.</extracomment>
        <translation>que contienen «%1»</translation>
    </message>
    <message>
        <source>every file</source>
        <extracomment>Find Files summary of a search without name or content.</extracomment>
        <translation>todos los archivos</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>Name</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list, over both the exact and the short size</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: date and time together</extracomment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the permission bits, as &quot;rwxr-xr-x&quot;</extracomment>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the user who owns the file</extracomment>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the group that owns the file</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <extracomment>File list column, in the header&apos;s menu: the size in bytes</extracomment>
        <translation>Tamaño (bytes)</translation>
    </message>
    <message>
        <source>Size (short)</source>
        <extracomment>File list column, in the header&apos;s menu: the size as &quot;1.2 MB&quot;</extracomment>
        <translation>Tamaño (corto)</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Propietario</translation>
    </message>
</context>
<context>
    <name>FilesCommands</name>
    <message>
        <source>Root mode</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Modo root</translation>
    </message>
    <message>
        <source>Work as root in the active panel, through sudo (asks for your password)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Trabajar como root en el panel activo, mediante sudo (pide su contraseña)</translation>
    </message>
    <message>
        <source>Leave root mode</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Salir del modo root</translation>
    </message>
    <message>
        <source>Back to your own user in the active panel, in the same directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Volver a su propio usuario en el panel activo, en la misma carpeta</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar tamaños cortos</translation>
    </message>
    <message>
        <source>Swap the Size (bytes) and Size (short) columns — both lists</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Intercambiar las columnas Tamaño (bytes) y Tamaño (corto) — en ambas listas</translation>
    </message>
    <message>
        <source>Show exact sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar tamaños exactos</translation>
    </message>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Alternar vista previa</translation>
    </message>
    <message>
        <source>Show or hide the preview pane for the current file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar u ocultar el panel de vista previa del archivo actual</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Vista previa en el otro panel</translation>
    </message>
    <message>
        <source>The preview fills the other panel and follows this one&apos;s cursor</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>La vista previa ocupa el otro panel y sigue el cursor de este</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Alternar vista previa en bruto</translation>
    </message>
    <message>
        <source>The file&apos;s own bytes — markup for an SVG, a hex dump for a PDF</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Los bytes propios del archivo: el marcado de un SVG, un volcado hexadecimal de un PDF</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Hand the selection to whatever the desktop opens it with; from a host or an archive, a copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir la selección con la aplicación del escritorio; si es remota o está comprimida, una copia</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir terminal aquí</translation>
    </message>
    <message>
        <source>Start the terminal application in the active panel&apos;s directory; on a host, ssh to it there</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir el terminal del sistema en la carpeta del panel activo; en un servidor, por ssh allí</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Copiar la selección al otro panel, o adonde indique el diálogo</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mover la selección al otro panel, o adonde indique el diálogo</translation>
    </message>
    <message>
        <source>New folder</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Create a folder in the active panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Crear una carpeta en el panel activo</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Eliminar (mover a la Papelera)</translation>
    </message>
    <message>
        <source>Send the selection to the Trash, so the file manager can undo it (also {#117}); on a host or inside an archive, delete it</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Enviar la selección a la Papelera, que permite deshacerlo (también {#117}); en un servidor o archivo comprimido, eliminarla</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message>
        <source>Delete the selection without the Trash, after a red warning (also {⇧⌘#51}, {⇧#100}); it can&apos;t be undone</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Eliminar la selección sin pasar por la Papelera, tras un aviso en rojo (también {⇧⌘#51}, {⇧#100}); no se puede deshacer</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Calcular tamaño de carpeta</translation>
    </message>
    <message>
        <source>Sum this directory, or every directory here from &quot;..&quot;</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sumar esta carpeta, o todas las carpetas de aquí desde «..»</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Releer carpeta</translation>
    </message>
    <message>
        <source>Re-read the active panel and drop the sizes it computed</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Volver a leer el panel activo y descartar los tamaños que calculó</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sincronizar el otro panel aquí</translation>
    </message>
    <message>
        <source>Make the opposite panel show this panel&apos;s directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Hacer que el panel opuesto muestre la carpeta de este panel</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Copiar rutas al portapapeles</translation>
    </message>
    <message>
        <source>The absolute paths of the selection, one per line</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Las rutas absolutas de la selección, una por línea</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Guardar la edición de la vista previa</translation>
    </message>
    <message>
        <source>Write the changes made in the preview (its pencil) to the file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Escribir en el archivo los cambios hechos en la vista previa (su lápiz)</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Comparar carpetas (recursivo)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, every level down, ~/.diffignore applied</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>La carpeta de este panel frente a la del otro, todos los niveles, aplicando ~/.diffignore</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Comparar carpetas (no recursivo)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, only what is directly in them</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>La carpeta de este panel frente a la del otro, solo lo que contienen directamente</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Comparar archivo</translation>
    </message>
    <message>
        <source>The file under the cursor against the one of the same name across</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>El archivo bajo el cursor frente al del mismo nombre en el otro lado</translation>
    </message>
    <message>
        <source>View as list</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ver como lista</translation>
    </message>
    <message>
        <source>The active panel as a list with columns</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>El panel activo como lista con columnas</translation>
    </message>
    <message>
        <source>View as thumbnails</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ver como miniaturas</translation>
    </message>
    <message>
        <source>The active panel as a grid of thumbnails; their size with the slider at its foot, {⌘+} / {⌘-} or {⌘} + scroll</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>El panel activo como cuadrícula de miniaturas; su tamaño con el deslizador del pie, {⌘+} / {⌘-} o {⌘} + desplazamiento</translation>
    </message>
    <message>
        <source>Connect to SFTP host…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Conectar a servidor SFTP…</translation>
    </message>
    <message>
        <source>Show a host&apos;s directory in the active panel, over ssh</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar la carpeta de un servidor en el panel activo, por ssh</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Bring the active panel back from the host to this computer</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Devolver el panel activo del servidor a este equipo</translation>
    </message>
    <message>
        <source>Git pull</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git pull</translation>
    </message>
    <message>
        <source>git pull in the repository the active panel stands in, as the bar&apos;s button</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>git pull en el repositorio en que está el panel activo, como el botón de la barra</translation>
    </message>
    <message>
        <source>Git commit…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git commit…</translation>
    </message>
    <message>
        <source>Pick the changed files, write the message, commit — and push if you like</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Elegir los archivos cambiados, escribir el mensaje, hacer commit y, si quiere, push</translation>
    </message>
    <message>
        <source>Git push</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git push</translation>
    </message>
    <message>
        <source>git push in the repository the active panel stands in; sets the upstream when there is none</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>git push en el repositorio del panel activo; fija la rama remota (upstream) si no la hay</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Menú de órdenes</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir esta paleta</translation>
    </message>
    <message>
        <source>Find files</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>By name, wildcards or a regular expression, by text or hex bytes inside, into archives too</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Por nombre, comodines o expresión regular, por texto o bytes hexadecimales, también en archivos comprimidos</translation>
    </message>
    <message>
        <source>Find in the preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Buscar en la vista previa</translation>
    </message>
    <message>
        <source>Search the text the preview shows: case, whole words, regular expressions</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Buscar en el texto de la vista previa: mayúsculas, palabras completas, expresiones regulares</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>The next match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>La siguiente coincidencia de la barra de búsqueda de la vista previa</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>The previous match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>La coincidencia anterior de la barra de búsqueda de la vista previa</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Aumentar tamaño de letra</translation>
    </message>
    <message>
        <source>One point larger, or larger thumbnails in a grid; {⌘} + scroll does the same</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un punto más, o miniaturas más grandes en una cuadrícula; {⌘} + desplazamiento hace lo mismo</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Reducir tamaño de letra</translation>
    </message>
    <message>
        <source>One point smaller, or smaller thumbnails in a grid</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un punto más pequeño, o miniaturas más pequeñas en una cuadrícula</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Tema, orden de los nombres, tipo de letra de las listas y colores</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Salir, como hace F10 en todos los gestores de dos paneles</translation>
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
        <translation>Haciendo pull…</translation>
    </message>
    <message>
        <source>Committing…</source>
        <extracomment>Shown in the git bar while a commit runs.</extracomment>
        <translation>Haciendo commit…</translation>
    </message>
    <message>
        <source>Pushing…</source>
        <extracomment>Shown in the git bar while a push runs.</extracomment>
        <translation>Haciendo push…</translation>
    </message>
    <message>
        <source>git pull: bring the branch up to date with its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Pull button.</extracomment>
        <translation>git pull: actualizar la rama con su rama remota (upstream)</translation>
    </message>
    <message>
        <source>Pick the changes to add, write the message, commit — and push, if you like</source>
        <extracomment>Tooltip of the git bar&apos;s Commit button.</extracomment>
        <translation>Elegir los cambios que añadir, escribir el mensaje, hacer commit y, si quiere, push</translation>
    </message>
    <message>
        <source>git push: send the branch&apos;s commits to its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Push button.</extracomment>
        <translation>git push: enviar los commits de la rama a su rama remota (upstream)</translation>
    </message>
</context>
<context>
    <name>GitRun</name>
    <message>
        <source>Stopped</source>
        <extracomment>A git run the user stopped.</extracomment>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Output truncated at %1 bytes</source>
        <extracomment>%1 is the byte limit, written with digit grouping.</extracomment>
        <translation>Salida truncada a %1 bytes</translation>
    </message>
    <message>
        <source>git exited with %1</source>
        <extracomment>%1 is git&apos;s exit status.</extracomment>
        <translation>git terminó con %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A git run that printed nothing.</extracomment>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The output window of a git run the user stopped.</extracomment>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>(nothing printed)</source>
        <extracomment>The output window of a git run that printed nothing.</extracomment>
        <translation>(no se imprimió nada)</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <extracomment>%1 is the program&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo ejecutar %1: %2</translation>
    </message>
</context>
<context>
    <name>HexEditing</name>
    <message>
        <source>Typing</source>
        <extracomment>Undo action name: bytes typed in the hex editor</extracomment>
        <translation>Escritura</translation>
    </message>
</context>
<context>
    <name>ImageInfo</name>
    <message>
        <source>Path</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Image information: row label, the file&apos;s type</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Image information: the size row&apos;s value; %1 is the number of bytes with the locale&apos;s grouping</extracomment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Image information: section title</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>Image information: row label, the picture&apos;s format</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Frames</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>Image information: section title</extracomment>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>%1 bytes of data</source>
        <extracomment>Image information: a value that is raw bytes; %1 is their count</extracomment>
        <translation>%1 bytes de datos</translation>
    </message>
</context>
<context>
    <name>ImagePreset</name>
    <message>
        <source>original size</source>
        <extracomment>Image preset summary: the picture keeps its size</extracomment>
        <translation>tamaño original</translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>Image preset summary: a side of the size box that follows the picture&apos;s proportions</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>quality %1</source>
        <extracomment>Image preset summary; %1 is the compression quality (1 to 100)</extracomment>
        <translation>calidad %1</translation>
    </message>
</context>
<context>
    <name>KeyAction</name>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Alternar vista previa</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Vista previa en el otro panel</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Alternar vista previa en bruto</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Abrir terminal aquí</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mover</translation>
    </message>
    <message>
        <source>New folder</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Eliminar (mover a la Papelera)</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Calcular tamaño de carpeta</translation>
    </message>
    <message>
        <source>Compute directory size again</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Volver a calcular tamaño de carpeta</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Releer carpeta</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Sincronizar el otro panel aquí</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Copiar rutas al portapapeles</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Guardar la edición de la vista previa</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Comparar carpetas (recursivo)</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Comparar carpetas (no recursivo)</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Comparar archivo</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mostrar tamaños cortos</translation>
    </message>
    <message>
        <source>View as list</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ver como lista</translation>
    </message>
    <message>
        <source>View as thumbnails</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ver como miniaturas</translation>
    </message>
    <message>
        <source>Connect to SFTP host…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Conectar a servidor SFTP…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Root mode</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Modo root</translation>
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
        <translation>Abrir la carpeta o el archivo</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Go up to the parent</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Subir a la carpeta superior</translation>
    </message>
    <message>
        <source>Go to the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir al otro panel</translation>
    </message>
    <message>
        <source>Mark and go to the next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Marcar e ir al siguiente</translation>
    </message>
    <message>
        <source>Mark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Marcar por máscara…</translation>
    </message>
    <message>
        <source>Mark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Marcar por máscara, también carpetas…</translation>
    </message>
    <message>
        <source>Unmark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Desmarcar por máscara…</translation>
    </message>
    <message>
        <source>Unmark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Desmarcar por máscara, también carpetas…</translation>
    </message>
    <message>
        <source>Invert the marks</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Invertir las marcas</translation>
    </message>
    <message>
        <source>Invert the marks, folders too</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Invertir las marcas, también carpetas</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mostrar filas</translation>
    </message>
    <message>
        <source>Show structure</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mostrar estructura</translation>
    </message>
    <message>
        <source>SQL editor</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Editor SQL</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Nueva conexión…</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Editar conexión…</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Quitar conexión…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Split left and right</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Dividir en izquierda y derecha</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Dividir en arriba y abajo</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir al otro panel</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Cerrar panel</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Letra del terminal al tamaño de las listas</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Menú de órdenes</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aumentar tamaño de letra</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Reducir tamaño de letra</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir a una pestaña de archivos</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir a una pestaña SQL</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir a una pestaña de terminal</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Pestaña siguiente</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Pestaña anterior</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>KeyboardSections</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Lists</source>
        <extracomment>Section of the keyboard settings: keys of the file lists</extracomment>
        <translation>Listas</translation>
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
        <translation>Pestañas y aplicación</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>Run “%1”?</source>
        <extracomment>Title of the question before opening a program; %1 is its name.</extracomment>
        <translation>¿Ejecutar «%1»?</translation>
    </message>
    <message>
        <source>Run %1 programs?</source>
        <extracomment>Title of the question before opening programs; %1 is how many.</extracomment>
        <translation>¿Ejecutar %1 programas?</translation>
    </message>
    <message>
        <source>Opening these runs them as programs with your rights. Run them only if you trust where they come from.</source>
        <extracomment>Warning before opening programs or desktop launchers.</extracomment>
        <translation>Abrirlos los ejecuta como programas con sus permisos. Ejecútelos solo si confía en su procedencia.</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Button confirming that programs are run.</extracomment>
        <translation>Ejecutar</translation>
    </message>
</context>
<context>
    <name>ListFontPane</name>
    <message>
        <source>Not installed — falling back to the system monospace face</source>
        <extracomment>The List Font pane&apos;s sample line when the chosen font is not installed.</extracomment>
        <translation>No instalado: se usa la letra monoespaciada del sistema</translation>
    </message>
</context>
<context>
    <name>LocalCopyRequest</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two parts of a list, as in &quot;2 files and 1 folder&quot;; %1 is the text so far, %2 the next part.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>1 folder</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 carpeta</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 carpetas</translation>
    </message>
    <message>
        <source> — %1 bytes%2 plus the folders&apos; contents</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 bytes%2 más el contenido de las carpetas</translation>
    </message>
    <message>
        <source> — %1 bytes%2</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 bytes%2</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 is not one, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 is the place the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>Esto funciona con archivos de este disco, y %1 no está en él, así que %2 se copiará a una carpeta temporal aquí%3.</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 are not, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 lists the places the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>Esto funciona con archivos de este disco, y %1 no están en él, así que %2 se copiará a una carpeta temporal aquí%3.</translation>
    </message>
    <message>
        <source>Changes made to the copies don&apos;t go back.</source>
        <extracomment>The second paragraph of the local-copy question.</extracomment>
        <translation>Los cambios hechos en las copias no se trasladan al original.</translation>
    </message>
    <message>
        <source>Copying %1 to this computer</source>
        <extracomment>Title of a running local copy; %1 is the item&apos;s name.</extracomment>
        <translation>Copiando %1 a este equipo</translation>
    </message>
    <message>
        <source>Copying %1 items to this computer</source>
        <extracomment>Title of a running local copy; %1 is the number of items.</extracomment>
        <translation>Copiando %1 elementos a este equipo</translation>
    </message>
</context>
<context>
    <name>MenuPreview</name>
    <message>
        <source>Default App</source>
        <extracomment>The Open With previews&apos; entry when the default application is not known</extracomment>
        <translation>Aplicación predeterminada</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>The Open With previews&apos; entry for the default application; %1 is its name</extracomment>
        <translation>%1 (predeterminada)</translation>
    </message>
</context>
<context>
    <name>NavigatorMenu</name>
    <message>
        <source>Refresh</source>
        <extracomment>SQL navigator context menu item: reads the list again.</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>SQL navigator context menu item on a connection not connected yet.</extracomment>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>SQL navigator context menu item on a connected connection.</extracomment>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Context menu item: open the database</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <extracomment>SQL navigator context menu item on a table: copies its name to the clipboard.</extracomment>
        <translation>Copiar nombre</translation>
    </message>
    <message>
        <source>Remove…</source>
        <extracomment>Context menu item: remove a saved SQL connection, after a question</extracomment>
        <translation>Quitar…</translation>
    </message>
    <message>
        <source>Drop View…</source>
        <extracomment>Context menu item: drop the view on the server, after a question</extracomment>
        <translation>Eliminar vista…</translation>
    </message>
    <message>
        <source>Drop Table…</source>
        <extracomment>Context menu item: drop the table on the server, after a question</extracomment>
        <translation>Eliminar tabla…</translation>
    </message>
    <message>
        <source>Drop %1 Views…</source>
        <extracomment>Context menu item: drop the selected views; %1 is their count</extracomment>
        <translation>Eliminar %1 vistas…</translation>
    </message>
    <message>
        <source>Drop %1 Tables and Views…</source>
        <extracomment>Context menu item: drop the selected tables and views; %1 is their count</extracomment>
        <translation>Eliminar %1 tablas y vistas…</translation>
    </message>
    <message>
        <source>Drop %1 Tables…</source>
        <extracomment>Context menu item: drop the selected tables; %1 is their count</extracomment>
        <translation>Eliminar %1 tablas…</translation>
    </message>
    <message>
        <source>New Connection…</source>
        <extracomment>Context menu item beside the rows of the SQL navigator: opens the connection sheet</extracomment>
        <translation>Nueva conexión…</translation>
    </message>
    <message>
        <source>Edit Connection…</source>
        <extracomment>Context menu item of a saved connection: opens the connection sheet</extracomment>
        <translation>Editar conexión…</translation>
    </message>
    <message>
        <source>Show Rows</source>
        <extracomment>Context menu item of a table: its rows in the workspace</extracomment>
        <translation>Mostrar filas</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The acknowledgements are written into the program when it is built.</source>
        <extracomment>Shown in the Acknowledgements window when the program holds no acknowledgements.</extracomment>
        <translation>Los agradecimientos se incluyen en el programa al compilarlo.</translation>
    </message>
</context>
<context>
    <name>OpenWith</name>
    <message>
        <source>Open with the Default App</source>
        <extracomment>Context menu item on files</extracomment>
        <translation>Abrir con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Open a Copy with the Default App</source>
        <extracomment>Context menu item on remote or archived files: they are copied here first</extracomment>
        <translation>Abrir una copia con la aplicación predeterminada</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Submenu of the file context menu: the applications and editors to open the files with</extracomment>
        <translation>Abrir con</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Submenu of the file context menu: the web browsers to open the files with</extracomment>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Default App</source>
        <extracomment>The default application&apos;s item when the desktop names none</extracomment>
        <translation>Aplicación predeterminada</translation>
    </message>
    <message>
        <source>Default App, on a Copy</source>
        <extracomment>The default application&apos;s item for remote or archived files, when the desktop names none</extracomment>
        <translation>Aplicación predeterminada, sobre una copia</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the application the desktop opens the file with</extracomment>
        <translation>%1 (predeterminada)</translation>
    </message>
    <message>
        <source>%1 (Default, on a Copy)</source>
        <extracomment>%1 is the application the desktop opens the file with; a copy of it is opened</extracomment>
        <translation>%1 (predeterminada, sobre una copia)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Verb: opening remote or archived files, asked before copying them here</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Verb: editing remote or archived files, asked before copying them here</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit This List…</source>
        <extracomment>Last item of the Open With submenu: opens the settings of these lists</extracomment>
        <translation>Editar esta lista…</translation>
    </message>
</context>
<context>
    <name>OverwritePolicy</name>
    <message>
        <source>Waiting on you: %1</source>
        <extracomment>Shown as the current item of an operation while an overwrite question waits; %1 is the file name.</extracomment>
        <translation>Esperando su respuesta: %1</translation>
    </message>
</context>
<context>
    <name>PDFPreset</name>
    <message>
        <source>quality %1</source>
        <extracomment>PDF preset summary; %1 is the JPEG quality (1 to 100)</extracomment>
        <translation>calidad %1</translation>
    </message>
    <message>
        <source>JPEGs kept</source>
        <extracomment>PDF preset summary: JPEG images in the document are not compressed again</extracomment>
        <translation>JPEG conservados</translation>
    </message>
    <message>
        <source>grey</source>
        <extracomment>PDF preset summary: the document is converted to grey</extracomment>
        <translation>gris</translation>
    </message>
</context>
<context>
    <name>PaneColourMenu</name>
    <message>
        <source>Background Colour</source>
        <extracomment>Right-click submenu over a pane</extracomment>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Background colour: the theme&apos;s own</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Background colour: the standard one</extracomment>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Other…</source>
        <extracomment>Background colour: pick any in the colour panel</extracomment>
        <translation>Otro…</translation>
    </message>
</context>
<context>
    <name>PanelListing</name>
    <message>
        <source>Cannot open %1 here.</source>
        <extracomment>A panel was asked to list a kind of place this build cannot open; %1 is the place.</extracomment>
        <translation>No se puede abrir %1 aquí.</translation>
    </message>
</context>
<context>
    <name>PanelMenus</name>
    <message>
        <source>No Presets</source>
        <extracomment>Context menu item: the submenu has no presets to offer</extracomment>
        <translation>Sin preajustes</translation>
    </message>
    <message>
        <source>Show in Preview</source>
        <extracomment>Context menu item on files: the preview pane shows the file</extracomment>
        <translation>Mostrar en vista previa</translation>
    </message>
    <message>
        <source>Show as Hex</source>
        <extracomment>Context menu item on files: the preview pane shows the file&apos;s bytes</extracomment>
        <translation>Mostrar en hexadecimal</translation>
    </message>
    <message>
        <source>Stop Previewing in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel stops showing the preview</extracomment>
        <translation>Dejar de mostrar la vista previa en el otro panel</translation>
    </message>
    <message>
        <source>Preview in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel shows the preview</extracomment>
        <translation>Vista previa en el otro panel</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Copiar %n elemento al otro panel</numerusform>
            <numerusform>Copiar %n elementos al otro panel</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Copiar elemento al otro panel</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Mover %n elemento al otro panel</numerusform>
            <numerusform>Mover %n elementos al otro panel</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Mover elemento al otro panel</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to Trash</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Mover %n elemento a la Papelera</numerusform>
            <numerusform>Mover %n elementos a la Papelera</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to Trash</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Mover elemento a la Papelera</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items</source>
        <extracomment>Context menu item on files where there is no Trash; %n is how many</extracomment>
        <translation>
            <numerusform>Eliminar %n elemento</numerusform>
            <numerusform>Eliminar %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <extracomment>Context menu item on one file where there is no Trash.</extracomment>
        <translation>Eliminar elemento</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items Permanently</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Eliminar %n elemento definitivamente</numerusform>
            <numerusform>Eliminar %n elementos definitivamente</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item Permanently</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Eliminar elemento definitivamente</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Context menu item on a file</extracomment>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Context menu item on files: the desktop&apos;s file manager shows them selected
----------
Context menu item on a list&apos;s empty space: the desktop&apos;s file manager opens this folder</extracomment>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>Context menu item on files: the desktop&apos;s properties window for them</extracomment>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Add to Quick Access…</source>
        <extracomment>Context menu item on a file or folder: opens the sheet that adds it to the Quick Access places</extracomment>
        <translation>Añadir a Acceso rápido…</translation>
    </message>
    <message>
        <source>Open in System Terminal</source>
        <extracomment>Context menu item on a list&apos;s empty space: the desktop&apos;s terminal application in this folder</extracomment>
        <translation>Abrir en el terminal del sistema</translation>
    </message>
    <message>
        <source>Open in Terminal Tab</source>
        <extracomment>Context menu item on a list&apos;s empty space: a new terminal tab in this folder</extracomment>
        <translation>Abrir en una pestaña de terminal</translation>
    </message>
    <message>
        <source>Go to the Left Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>Ir a la ubicación del panel izquierdo</translation>
    </message>
    <message>
        <source>Go to the Right Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>Ir a la ubicación del panel derecho</translation>
    </message>
    <message>
        <source>Move the Left Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>Traer aquí el panel izquierdo</translation>
    </message>
    <message>
        <source>Move the Right Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>Traer aquí el panel derecho</translation>
    </message>
    <message>
        <source>Hide Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>Ocultar panel de vista previa</translation>
    </message>
    <message>
        <source>Show Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>Mostrar panel de vista previa</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Context menu item on a list&apos;s empty space: the panel leaves its host</extracomment>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect to SFTP Host…</source>
        <extracomment>Context menu item on a list&apos;s empty space: opens the connect sheet</extracomment>
        <translation>Conectar a servidor SFTP…</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Context menu item that ends the program</extracomment>
        <translation>Salir de Quondeck</translation>
    </message>
    <message>
        <source>View as List</source>
        <extracomment>Context menu item: the panel shows its items as a list with columns</extracomment>
        <translation>Ver como lista</translation>
    </message>
    <message>
        <source>View as Thumbnails</source>
        <extracomment>Context menu item: the panel shows its items as a grid of thumbnails</extracomment>
        <translation>Ver como miniaturas</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <extracomment>Context menu item: the folder itself goes on the clipboard</extracomment>
        <translation>Copiar carpeta</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Files</source>
        <extracomment>Context menu item: the files themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>Copiar %n archivo</numerusform>
            <numerusform>Copiar %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Folders</source>
        <extracomment>Context menu item: the folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>Copiar %n carpeta</numerusform>
            <numerusform>Copiar %n carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items</source>
        <extracomment>Context menu item: files and folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>Copiar %n elemento</numerusform>
            <numerusform>Copiar %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to RAR Archive…</source>
        <extracomment>Context menu item on files: opens the sheet that makes a RAR archive of them</extracomment>
        <translation>Añadir a archivo RAR…</translation>
    </message>
    <message>
        <source>Convert to</source>
        <extracomment>Context menu submenu of image conversion presets</extracomment>
        <translation>Convertir a</translation>
    </message>
    <message>
        <source>ImageMagick Not Found (apt install imagemagick)</source>
        <extracomment>Disabled context menu item; &quot;apt install imagemagick&quot; is a command and stays as it is</extracomment>
        <translation>ImageMagick no encontrado (apt install imagemagick)</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <extracomment>Context menu submenu of PDF compression presets</extracomment>
        <translation>Comprimir PDF</translation>
    </message>
    <message>
        <source>Ghostscript Not Found (apt install ghostscript)</source>
        <extracomment>Disabled context menu item; &quot;apt install ghostscript&quot; is a command and stays as it is</extracomment>
        <translation>Ghostscript no encontrado (apt install ghostscript)</translation>
    </message>
    <message>
        <source>Eject “%1”</source>
        <extracomment>Context menu item; %1 is the volume&apos;s folder name</extracomment>
        <translation>Expulsar «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Eject %n Volumes</source>
        <extracomment>Context menu item; %n is how many volumes</extracomment>
        <translation>
            <numerusform>Expulsar %n volumen</numerusform>
            <numerusform>Expulsar %n volúmenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Presets…</source>
        <extracomment>Last item of the Convert to and Compress PDF submenus: opens the settings of their presets</extracomment>
        <translation>Editar preajustes…</translation>
    </message>
</context>
<context>
    <name>PendingOperation</name>
    <message>
        <source>Copy?</source>
        <extracomment>Title of the question before a copy.</extracomment>
        <translation>¿Copiar?</translation>
    </message>
    <message>
        <source>Move?</source>
        <extracomment>Title of the question before a move.</extracomment>
        <translation>¿Mover?</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <extracomment>Title of the question before moving items to the Trash.</extracomment>
        <translation>¿Mover a la Papelera?</translation>
    </message>
    <message>
        <source>Delete Permanently?</source>
        <extracomment>Title of the question before deleting local items without the Trash.</extracomment>
        <translation>¿Eliminar definitivamente?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <extracomment>Title of the question before deleting items on a host or inside an archive.</extracomment>
        <translation>¿Eliminar?</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button confirming a copy</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Button confirming a move</extracomment>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <extracomment>Button confirming a move to the Trash.</extracomment>
        <translation>Mover a la Papelera</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <extracomment>Button confirming a deletion without the Trash.</extracomment>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button confirming a deletion on a host or inside an archive.</extracomment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>Question before a copy; %1 is the item or count, %2 the destination.</extracomment>
        <translation>Copiar %1 a %2</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>Question before a move; %1 is the item or count, %2 the destination.</extracomment>
        <translation>Mover %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 goes to the Trash.</source>
        <extracomment>Question before moving to the Trash; %1 is the item or count (&quot;2 items&quot;), which the verb agrees with.</extracomment>
        <translation>
            <numerusform>%1 se moverá a la Papelera.</numerusform>
            <numerusform>%1 se moverán a la Papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will be deleted without going through the Trash. This cannot be undone.</source>
        <extracomment>Warning before deleting local items; %1 is the item or count.</extracomment>
        <translation>%1 se eliminará sin pasar por la Papelera. Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <extracomment>Warning before deleting remote items; %1 is the item or count, %2 the host.</extracomment>
        <translation>%1 se eliminará de %2. Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <comment>from an archive</comment>
        <extracomment>Warning before deleting items inside an archive; %1 is the item or count, %2 the archive&apos;s name.</extracomment>
        <translation>%1 se eliminará de %2. Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <extracomment>Number of items a question is about.</extracomment>
        <translation>%1 elementos</translation>
    </message>
</context>
<context>
    <name>PendingRemoval</name>
    <message>
        <source>Remove the connection “%1”?</source>
        <extracomment>Title of the question before a saved SQL connection is removed; %1 is its name</extracomment>
        <translation>¿Quitar la conexión «%1»?</translation>
    </message>
    <message>
        <source>Drop the view “%1”?</source>
        <extracomment>Title of the question before a view is dropped on the server; %1 is its name</extracomment>
        <translation>¿Eliminar la vista «%1»?</translation>
    </message>
    <message>
        <source>Drop the table “%1”?</source>
        <extracomment>Title of the question before a table is dropped on the server; %1 is its name</extracomment>
        <translation>¿Eliminar la tabla «%1»?</translation>
    </message>
    <message>
        <source>Drop %1 views?</source>
        <extracomment>Title of the question before several views are dropped; %1 is their count</extracomment>
        <translation>¿Eliminar %1 vistas?</translation>
    </message>
    <message>
        <source>Drop %1 tables and views?</source>
        <extracomment>Title of the question before tables and views are dropped together; %1 is their count</extracomment>
        <translation>¿Eliminar %1 tablas y vistas?</translation>
    </message>
    <message>
        <source>Drop %1 tables?</source>
        <extracomment>Title of the question before several tables are dropped; %1 is their count</extracomment>
        <translation>¿Eliminar %1 tablas?</translation>
    </message>
    <message>
        <source>Only the entry in this list and its password in the keyring go; nothing on the server changes.</source>
        <extracomment>Message of the question before a saved SQL connection is removed</extracomment>
        <translation>Solo se quitan la entrada de esta lista y su contraseña del depósito de claves; nada cambia en el servidor.</translation>
    </message>
    <message>
        <source>DROP VIEW on the server. The data shown stays where it is.</source>
        <extracomment>Message of the question before views are dropped</extracomment>
        <translation>DROP VIEW en el servidor. Los datos que muestra se quedan donde están.</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the table and every row in it are gone for good. There is no undo.</source>
        <extracomment>Message of the question before one table is dropped</extracomment>
        <translation>DROP TABLE en el servidor: la tabla y todas sus filas desaparecen para siempre. No se puede deshacer.</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the tables and every row in them are gone for good. There is no undo.</source>
        <extracomment>Message of the question before several tables are dropped</extracomment>
        <translation>DROP TABLE en el servidor: las tablas y todas sus filas desaparecen para siempre. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button that removes a saved SQL connection</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Drop Table</source>
        <extracomment>Button that drops one table on the server</extracomment>
        <translation>Eliminar tabla</translation>
    </message>
    <message>
        <source>Drop View</source>
        <extracomment>Button that drops one view on the server</extracomment>
        <translation>Eliminar vista</translation>
    </message>
    <message>
        <source>Drop Tables</source>
        <extracomment>Button that drops several tables on the server</extracomment>
        <translation>Eliminar tablas</translation>
    </message>
    <message>
        <source>Drop Views</source>
        <extracomment>Button that drops several views on the server</extracomment>
        <translation>Eliminar vistas</translation>
    </message>
    <message>
        <source>Drop Tables And Views</source>
        <extracomment>Button that drops tables and views on the server</extracomment>
        <translation>Eliminar tablas y vistas</translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a preset&apos;s name</extracomment>
        <translation>Nombre en el menú</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Placeholder of an empty name suffix</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>Heading of the command line a preset gives</extracomment>
        <translation>Orden</translation>
    </message>
</context>
<context>
    <name>PresetPreview</name>
    <message>
        <source>Fits inside %1 × %2, proportions kept.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width, %2 the height in pixels</extracomment>
        <translation>Cabe en %1 × %2, manteniendo las proporciones.</translation>
    </message>
    <message>
        <source>%1 px wide; the height follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width in pixels</extracomment>
        <translation>%1 px de ancho; el alto sigue las proporciones.</translation>
    </message>
    <message>
        <source>%1 px high; the width follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the height in pixels</extracomment>
        <translation>%1 px de alto; el ancho sigue las proporciones.</translation>
    </message>
    <message>
        <source>Both empty: the original size.</source>
        <extracomment>Hint under a preset&apos;s size fields when neither is set</extracomment>
        <translation>Ambos vacíos: el tamaño original.</translation>
    </message>
</context>
<context>
    <name>PresetValues</name>
    <message>
        <source>A name is one line: no tabs or line breaks.</source>
        <extracomment>Error under a preset&apos;s name field</extracomment>
        <translation>Un nombre es una sola línea: sin tabuladores ni saltos de línea.</translation>
    </message>
    <message>
        <source>A name has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name field; %1 is the limit</extracomment>
        <translation>Un nombre tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A suffix is part of a file name: no “/”.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>Un sufijo forma parte de un nombre de archivo: sin «/».</translation>
    </message>
    <message>
        <source>A suffix holds no tabs, line breaks or other control characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>Un sufijo no contiene tabuladores, saltos de línea ni otros caracteres de control.</translation>
    </message>
    <message>
        <source>A suffix has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field; %1 is the limit</extracomment>
        <translation>Un sufijo tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Type a whole number of dots per inch.</source>
        <extracomment>Error under a preset&apos;s resolution field</extracomment>
        <translation>Escriba un número entero de puntos por pulgada.</translation>
    </message>
    <message>
        <source>The resolution is 1 to %1 dpi.</source>
        <extracomment>Error under a preset&apos;s resolution field; %1 is the highest resolution</extracomment>
        <translation>La resolución va de 1 a %1 ppp.</translation>
    </message>
    <message>
        <source>A side has at most %1 pixels.</source>
        <extracomment>Error under a preset&apos;s size fields; %1 is the largest side</extracomment>
        <translation>Un lado tiene como máximo %1 píxeles.</translation>
    </message>
    <message>
        <source>ImageMagick doesn&apos;t write “%1” here: pick a format from the list.</source>
        <extracomment>Error under a preset&apos;s format picker; %1 is the stored format</extracomment>
        <translation>ImageMagick no escribe «%1» aquí: elija un formato de la lista.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>Title of a preset whose name is empty</extracomment>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>PreviewCopy</name>
    <message>
        <source>Copy Image</source>
        <extracomment>Menu item: copies the previewed picture to the clipboard.</extracomment>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy PDF File</source>
        <extracomment>Menu item: copies the previewed PDF file to the clipboard.</extracomment>
        <translation>Copiar archivo PDF</translation>
    </message>
    <message>
        <source>Copy Video File</source>
        <extracomment>Menu item: copies the previewed video file to the clipboard.</extracomment>
        <translation>Copiar archivo de vídeo</translation>
    </message>
    <message>
        <source>Copy Audio File</source>
        <extracomment>Menu item: copies the previewed audio file to the clipboard.</extracomment>
        <translation>Copiar archivo de audio</translation>
    </message>
    <message>
        <source>Copy File</source>
        <extracomment>Menu item: copies the previewed file to the clipboard.</extracomment>
        <translation>Copiar archivo</translation>
    </message>
</context>
<context>
    <name>PreviewTextView</name>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the text preview that selects the whole text.</extracomment>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>PreviewZoomGesture</name>
    <message>
        <source>%1 + wheel</source>
        <extracomment>Zoom by turning the mouse wheel while holding a key (%1, such as &quot;Ctrl&quot;)</extracomment>
        <translation>%1 + rueda</translation>
    </message>
</context>
<context>
    <name>QueryHistory</name>
    <message>
        <source>-- … %1 more characters, not kept in the history</source>
        <extracomment>Ends a statement in the query history that was too long to keep whole; %1 is the number of characters left out, with the locale&apos;s grouping (&quot;12,345&quot;).</extracomment>
        <translation>-- … %1 caracteres más, no guardados en el historial</translation>
    </message>
    <message>
        <source>-- password statement not kept</source>
        <extracomment>Stands in the query history for a statement that may hold a password, after its first word.</extracomment>
        <translation>-- sentencia con contraseña no guardada</translation>
    </message>
</context>
<context>
    <name>QuondeckApp</name>
    <message>
        <source>Quondeck can&apos;t keep its state</source>
        <extracomment>Title of the warning shown at start when the program&apos;s own folder cannot be made.</extracomment>
        <translation>Quondeck no puede guardar su estado</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2. Folder sizes and other state are not kept.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se pudo crear la carpeta %1: %2. No se guardan los tamaños de carpeta ni otros datos de estado.</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t save its settings</source>
        <extracomment>Title of the warning shown at start when the settings file is damaged and cannot be kept aside.
----------
Title of the warning shown when a settings change cannot be written.</extracomment>
        <translation>Quondeck no puede guardar su configuración</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full, and it could not be kept aside: %2. The settings that could be read are used; the file is left as it is, and changes are not saved until the next start.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>El archivo de configuración %1 no se pudo leer completo, y no se pudo apartar: %2. Se usan los ajustes que se pudieron leer; el archivo se deja como está y los cambios no se guardan hasta el próximo inicio.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2. Changes last until Quondeck quits, and each new change tries to save them again.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>No se pudo escribir el archivo de configuración %1: %2. Los cambios duran hasta que se cierre Quondeck, y cada nuevo cambio intenta guardarlos otra vez.</translation>
    </message>
</context>
<context>
    <name>RarArchiver</name>
    <message>
        <source>Store</source>
        <extracomment>RAR compression level 0: no compression</extracomment>
        <translation>Almacenar</translation>
    </message>
    <message>
        <source>Fastest</source>
        <extracomment>RAR compression level</extracomment>
        <translation>La más rápida</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>RAR compression level</extracomment>
        <translation>La mejor</translation>
    </message>
</context>
<context>
    <name>RarDestination</name>
    <message>
        <source>No such directory: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the folder exactly as typed.</extracomment>
        <translation>No existe la carpeta: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the name as typed, trimmed.</extracomment>
        <translation>Nombre no válido: %1</translation>
    </message>
    <message>
        <source>Something named %1 is already there.</source>
        <extracomment>Problem line of the RAR sheet; %1 is the archive&apos;s file name.</extracomment>
        <translation>Ya existe algo llamado %1.</translation>
    </message>
</context>
<context>
    <name>RarRequest</name>
    <message>
        <source>Add %1 to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 is the item&apos;s name.
----------
Headline of the RAR sheet; %1 counts the folders.</extracomment>
        <translation>Añadir %1 a un archivo RAR</translation>
    </message>
    <message>
        <source>Add %1 (%2 bytes) to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 counts the items, %2 is the files&apos; size in bytes.</extracomment>
        <translation>Añadir %1 (%2 bytes) a un archivo RAR</translation>
    </message>
</context>
<context>
    <name>RawFileView</name>
    <message>
        <source>… truncated at %1 bytes</source>
        <extracomment>Ends a preview that shows only the start of a file; %1 is the number of bytes shown.</extracomment>
        <translation>… truncado a %1 bytes</translation>
    </message>
</context>
<context>
    <name>RuleEditing</name>
    <message>
        <source>Edit This List…</source>
        <extracomment>The Open With submenu&apos;s last entry, which opens these settings</extracomment>
        <translation>Editar esta lista…</translation>
    </message>
    <message>
        <source>1 app</source>
        <extracomment>Under an Open With rule in the settings: it lists one application</extracomment>
        <translation>1 aplicación</translation>
    </message>
    <message>
        <source>%1 apps</source>
        <extracomment>Under an Open With rule in the settings; %1 is how many applications it lists</extracomment>
        <translation>%1 aplicaciones</translation>
    </message>
</context>
<context>
    <name>SFTPConnections</name>
    <message>
        <source>sudo · root on this computer</source>
        <extracomment>The host named in password questions of root mode, which runs through sudo on this computer.</extracomment>
        <translation>sudo · root en este equipo</translation>
    </message>
</context>
<context>
    <name>SFTPSession</name>
    <message>
        <source>Could not start %1.</source>
        <extracomment>%1 is the path of the program that should have carried the connection.</extracomment>
        <translation>No se pudo iniciar %1.</translation>
    </message>
    <message>
        <source>The file ended after %1 of its %2 bytes.</source>
        <extracomment>A download ended early; %1 is the bytes read, %2 the file&apos;s size as the host gave it.</extracomment>
        <translation>El archivo terminó tras %1 de sus %2 bytes.</translation>
    </message>
</context>
<context>
    <name>SQLAlerts</name>
    <message>
        <source>Connect Without Encryption</source>
        <extracomment>Button: log in although the server offers no encryption or its certificate was not checked</extracomment>
        <translation>Conectar sin cifrado</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <extracomment>Button: accept this one server certificate from now on</extracomment>
        <translation>Confiar en este certificado</translation>
    </message>
</context>
<context>
    <name>SQLCommands</name>
    <message>
        <source>Open</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Walk into the connection or database, or show the table&apos;s rows</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Entrar en la conexión o la base de datos, o mostrar las filas de la tabla</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Read the list again from the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Volver a leer la lista del servidor</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Menú de órdenes</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir esta paleta</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Aumentar tamaño de letra</translation>
    </message>
    <message>
        <source>One point larger</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un punto más grande</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Reducir tamaño de letra</translation>
    </message>
    <message>
        <source>One point smaller</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un punto más pequeño</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Tema, orden de los nombres, tipo de letra de las listas y colores</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Salir, como hace F10 en todos los gestores de dos paneles</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Quitar conexión…</translation>
    </message>
    <message>
        <source>Asks first. A connection only leaves this list; a table is dropped on the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Pregunta antes. Una conexión solo sale de esta lista; una tabla se elimina en el servidor</translation>
    </message>
    <message>
        <source>Drop table…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Eliminar tabla…</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar filas</translation>
    </message>
    <message>
        <source>The table under the cursor, page by page</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>La tabla bajo el cursor, página a página</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Nueva conexión…</translation>
    </message>
    <message>
        <source>MariaDB/MySQL, PostgreSQL, SQL Server or a SQLite file</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>MariaDB/MySQL, PostgreSQL, SQL Server o un archivo SQLite</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Editar conexión…</translation>
    </message>
    <message>
        <source>The connection under the cursor, or the one the navigator is in</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>La conexión bajo el cursor, o aquella en la que está el navegador</translation>
    </message>
</context>
<context>
    <name>SQLError</name>
    <message>
        <source>%1 asks for the password itself, but its certificate was not checked: the password could reach someone in between. Nothing was sent. Connect from the list to decide, or set TLS to “Required, certificate verified”.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 pide la contraseña directamente, pero su certificado no se comprobó: la contraseña podría llegar a un intermediario. No se envió nada. Conecte desde la lista para decidir, o ponga TLS en «Obligatorio, certificado verificado».</translation>
    </message>
    <message>
        <source>%1 does not offer encryption, so the password would travel unprotected. Nothing was sent. Connect from the list to decide, or set TLS to Off for this connection.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 no ofrece cifrado, así que la contraseña viajaría sin protección. No se envió nada. Conecte desde la lista para decidir, o ponga TLS en Desactivado para esta conexión.</translation>
    </message>
</context>
<context>
    <name>SQLLogEntry</name>
    <message>
        <source>Browse</source>
        <extracomment>Kind of a statement in the query history: reading a table&apos;s rows.</extracomment>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Kind of a statement in the query history: an edit, deletion or drop.</extracomment>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Catalog</source>
        <extracomment>Kind of a statement in the query history: listing databases, tables or columns.</extracomment>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Outcome of a statement in the query history that gave nothing to count.</extracomment>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>1 row</source>
        <extracomment>Outcome of a query in the query history.</extracomment>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <extracomment>Outcome of a query in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>1 row affected</source>
        <extracomment>Outcome of a changing statement in the query history.</extracomment>
        <translation>1 fila afectada</translation>
    </message>
    <message>
        <source>%1 rows affected</source>
        <extracomment>Outcome of a changing statement in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 filas afectadas</translation>
    </message>
</context>
<context>
    <name>SQLScriptFile</name>
    <message>
        <source>%1 is not a file; the SQL editor opens files only.</source>
        <extracomment>Why the SQL editor does not open an item; %1 is its name.</extracomment>
        <translation>%1 no es un archivo; el editor SQL solo abre archivos.</translation>
    </message>
</context>
<context>
    <name>SQLValue</name>
    <message>
        <source>&lt;%1 bytes&gt;</source>
        <extracomment>A binary cell of a query result; %1 is its byte count.</extracomment>
        <translation>&lt;%1 bytes&gt;</translation>
    </message>
</context>
<context>
    <name>SQLiteBrowser</name>
    <message>
        <source>&lt;BLOB %1 bytes&gt;</source>
        <extracomment>A binary cell in a database table; %1 is its size, e.g. 1,234.</extracomment>
        <translation>&lt;BLOB %1 bytes&gt;</translation>
    </message>
    <message>
        <source>The query took too long and was stopped.</source>
        <extracomment>A database query ran past its time limit.</extracomment>
        <translation>La consulta tardó demasiado y se detuvo.</translation>
    </message>
    <message>
        <source>A value is larger than the %1 a preview reads.</source>
        <extracomment>A database value over the preview&apos;s size limit; %1 is the limit, as 64 MiB.</extracomment>
        <translation>Un valor es mayor que los %1 que lee una vista previa.</translation>
    </message>
    <message>
        <source>The query needed too much memory and was stopped.</source>
        <extracomment>A database query needed more memory than a preview may use.</extracomment>
        <translation>La consulta necesitaba demasiada memoria y se detuvo.</translation>
    </message>
    <message>
        <source>%1 has no rowid to write by.</source>
        <extracomment>%1 is a database table&apos;s name.</extracomment>
        <translation>%1 no tiene rowid con el que escribir.</translation>
    </message>
    <message>
        <source>The database is open read-only.</source>
        <extracomment>Shown when a cell edit reaches a database opened only for reading.</extracomment>
        <translation>La base de datos está abierta en modo de solo lectura.</translation>
    </message>
</context>
<context>
    <name>SearchTitle</name>
    <message>
        <source>%1 in %2 — %3 found, searching…</source>
        <extracomment>Header of a running search: %1 what is searched for, %2 the folder, %3 the number found so far.</extracomment>
        <translation>%1 en %2 — %3 encontrados, buscando…</translation>
    </message>
    <message>
        <source>%1 in %2 — %3 found</source>
        <extracomment>Header of a finished search: %1 what was searched for, %2 the folder, %3 the number found.</extracomment>
        <translation>%1 en %2 — %3 encontrados</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>Cancel</source>
        <extracomment>Closes a sheet without doing what it asks.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StateFolder</name>
    <message>
        <source>The folder for the program&apos;s state “%1” cannot be made: %2</source>
        <extracomment>Shown when the program can&apos;t make its state folder; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede crear la carpeta de estado del programa «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TLSMode</name>
    <message>
        <source>Off</source>
        <extracomment>Encryption of a database connection: none.</extracomment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>When offered</source>
        <extracomment>Encryption of a database connection: used when the server offers it.</extracomment>
        <translation>Si se ofrece</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>Encryption of a database connection: required, the certificate not checked.</extracomment>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Required, certificate verified</source>
        <extracomment>Encryption of a database connection: required, with a certificate valid for the host.</extracomment>
        <translation>Obligatorio, certificado verificado</translation>
    </message>
</context>
<context>
    <name>TabAlerts</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of a confirmation</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <extracomment>Title of the alert that reports a failed file operation</extracomment>
        <translation>La operación falló</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that closes the failure alert</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 — copy to this computer first?</source>
        <extracomment>Title of the question before remote or archived items are copied here; %1 is the verb (&quot;Open&quot;)</extracomment>
        <translation>%1: ¿copiar antes a este equipo?</translation>
    </message>
    <message>
        <source>Copy and %1</source>
        <extracomment>Button: copy the remote file locally, then open/run it; the argument is the verb</extracomment>
        <translation>Copiar y %1</translation>
    </message>
</context>
<context>
    <name>TabDiff</name>
    <message>
        <source>Diff</source>
        <extracomment>Verb: comparing files, asked before copying them here</extracomment>
        <translation>Comparar</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>Split left and right</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Dividir en izquierda y derecha</translation>
    </message>
    <message>
        <source>A second shell beside this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un segundo shell junto a este, en la misma carpeta</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Dividir en arriba y abajo</translation>
    </message>
    <message>
        <source>A second shell under this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un segundo shell debajo de este, en la misma carpeta</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ir al otro panel</translation>
    </message>
    <message>
        <source>The keys to the other half of a split terminal</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>El teclado pasa a la otra mitad de un terminal dividido</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Cerrar panel</translation>
    </message>
    <message>
        <source>End this half of a split terminal; the other fills the tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Terminar esta mitad de un terminal dividido; la otra ocupa la pestaña</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Letra del terminal al tamaño de las listas</translation>
    </message>
    <message>
        <source>Back to the lists&apos; size (at least 12 pt)</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Volver al tamaño de las listas (al menos 12 pt)</translation>
    </message>
    <message>
        <source>Increase terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Aumentar tamaño de letra del terminal</translation>
    </message>
    <message>
        <source>One point larger, every terminal tab; {⌘} + scroll does the same</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un punto más grande, en todas las pestañas de terminal; {⌘} + desplazamiento hace lo mismo</translation>
    </message>
    <message>
        <source>Decrease terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Reducir tamaño de letra del terminal</translation>
    </message>
    <message>
        <source>One point smaller, every terminal tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un punto más pequeño, en todas las pestañas de terminal</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Tema, orden de los nombres, tipo de letra de las listas y colores</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Salir, como hace F10 en todos los gestores de dos paneles</translation>
    </message>
</context>
<context>
    <name>TextFilesPane</name>
    <message>
        <source>(default: %1)</source>
        <extracomment>The grammar menu&apos;s entry for no choice; %1 is the language the extension gives</extracomment>
        <translation>(predeterminado: %1)</translation>
    </message>
    <message>
        <source>(default)</source>
        <extracomment>The grammar menu&apos;s entry for no choice, for an extension no language claims</extracomment>
        <translation>(predeterminado)</translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Shown in the preview&apos;s find bar when the typed regular expression does not compile.</extracomment>
        <translation>Expresión regular no válida</translation>
    </message>
    <message>
        <source>Regular expression too complex for this text</source>
        <extracomment>Shown in the preview&apos;s find bar when the regular expression backtracks too much on this text.</extracomment>
        <translation>Expresión regular demasiado compleja para este texto</translation>
    </message>
</context>
<context>
    <name>TransferDestination</name>
    <message>
        <source>Destination must be an existing directory.</source>
        <extracomment>Problem under the copy/move destination field when several items meet a name or a non-folder.</extracomment>
        <translation>El destino debe ser una carpeta existente.</translation>
    </message>
    <message>
        <source>Missing file name in destination.</source>
        <extracomment>Problem under the copy/move destination field when the typed place is a root.</extracomment>
        <translation>Falta el nombre de archivo en el destino.</translation>
    </message>
    <message>
        <source>Parent directory does not exist: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the missing folder.</extracomment>
        <translation>La carpeta superior no existe: %1</translation>
    </message>
    <message>
        <source>Not a place: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed text.</extracomment>
        <translation>No es una ubicación: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed name.</extracomment>
        <translation>Nombre no válido: %1</translation>
    </message>
</context>
<context>
    <name>TransferPlan</name>
    <message>
        <source>Moving %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Moviendo %1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>Moving %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Moviendo %1 elementos</translation>
    </message>
    <message>
        <source>Copying %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Copiando %1 elementos</translation>
    </message>
</context>
<context>
    <name>TransferRequest</name>
    <message>
        <source>Move %1</source>
        <extracomment>Headline of the move sheet; %1 names the item or counts the items.</extracomment>
        <translation>Mover %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Headline of the copy sheet; %1 names the item or counts the items.</extracomment>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Button of the F6 dialog: move files</extracomment>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button of the F5 dialog: copy files</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move %1 (%2 bytes)</source>
        <extracomment>Headline of the move sheet; %1 counts the items, %2 is their size in bytes.</extracomment>
        <translation>Mover %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Copy %1 (%2 bytes)</source>
        <extracomment>Headline of the copy sheet; %1 counts the items, %2 is their size in bytes.</extracomment>
        <translation>Copiar %1 (%2 bytes)</translation>
    </message>
</context>
<context>
    <name>UnencryptedQuestion</name>
    <message>
        <source>The certificate of %1 was not checked</source>
        <extracomment>Title of the question before a password goes to a server whose certificate was not checked; %1 is the host</extracomment>
        <translation>No se comprobó el certificado de %1</translation>
    </message>
    <message>
        <source>%1 does not offer encryption</source>
        <extracomment>Title of the question before logging in to a server without encryption; %1 is the host</extracomment>
        <translation>%1 no ofrece cifrado</translation>
    </message>
    <message>
        <source>The password for “%1” would go to a server whose certificate was not checked: anyone on the network between this computer and the server could pose as it and read the password. Connect only if you trust that network, or set TLS to “Required, certificate verified”.</source>
        <extracomment>Message of the question before a password goes to a server whose certificate was not checked; %1 is the saved connection&apos;s name</extracomment>
        <translation>La contraseña de «%1» iría a un servidor cuyo certificado no se comprobó: cualquiera en la red entre este equipo y el servidor podría hacerse pasar por él y leer la contraseña. Conecte solo si confía en esa red, o ponga TLS en «Obligatorio, certificado verificado».</translation>
    </message>
    <message>
        <source>The password for “%1” and everything you read or write there would travel unprotected: anyone on the network between this computer and the server could read it. It can also mean someone is interfering with the connection. Connect only if you know this server works without encryption.</source>
        <extracomment>Message of the question before logging in to a server without encryption; %1 is the saved connection&apos;s name</extracomment>
        <translation>La contraseña de «%1» y todo lo que lea o escriba allí viajarían sin protección: cualquiera en la red entre este equipo y el servidor podría leerlo. También puede indicar que alguien está interfiriendo en la conexión. Conecte solo si sabe que este servidor funciona sin cifrado.</translation>
    </message>
</context>
<context>
    <name>UpdateAlerts</name>
    <message>
        <source>Download</source>
        <extracomment>Button of the alert about a newer release: opens its download page.</extracomment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the alert about a newer release: does nothing.</extracomment>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The check tells the website this version and the app&apos;s language — nothing else.</source>
        <extracomment>Says what the update check sends; in the settings and the About window.</extracomment>
        <translation>La comprobación comunica al sitio web esta versión y el idioma de la aplicación, nada más.</translation>
    </message>
    <message>
        <source>Quondeck is up to date</source>
        <extracomment>Title of the alert when no newer release exists.</extracomment>
        <translation>Quondeck está actualizado</translation>
    </message>
    <message>
        <source>Version %1 is the newest available.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>La versión %1 es la más reciente disponible.</translation>
    </message>
    <message>
        <source>Quondeck %1 is available</source>
        <extracomment>Title of the alert about a newer release; %1 is its version.</extracomment>
        <translation>Quondeck %1 está disponible</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>Tiene la versión %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <extracomment>Title of the alert when the update check failed.</extracomment>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer as expected. Check your connection and try again later.</source>
        <extracomment>Text of that alert, followed by the reason.</extracomment>
        <translation>El sitio web no respondió como se esperaba. Compruebe su conexión e inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>UpdateError</name>
    <message>
        <source>The website answered with status %1.</source>
        <extracomment>Why an update check failed; %1 is an HTTP status code such as 404.</extracomment>
        <translation>El sitio web respondió con el estado %1.</translation>
    </message>
    <message>
        <source>The website&apos;s answer is not a release description: %1</source>
        <extracomment>Why an update check failed; %1 says what is wrong with the answer.</extracomment>
        <translation>La respuesta del sitio web no es una descripción de versión: %1</translation>
    </message>
    <message>
        <source>The website&apos;s answer is longer than 64 KB.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>La respuesta del sitio web ocupa más de 64 KB.</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer in time.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>El sitio web no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The website&apos;s certificate is not trusted: %1</source>
        <extracomment>Why an update check failed; %1 is the system&apos;s reason.</extracomment>
        <translation>El certificado del sitio web no es de confianza: %1</translation>
    </message>
    <message>
        <source>The website asked for a password.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>El sitio web pidió una contraseña.</translation>
    </message>
</context>
<context>
    <name>VolumeError</name>
    <message>
        <source>%1 is not a volume that can be ejected.</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>%1 no es un volumen que se pueda expulsar.</translation>
    </message>
    <message>
        <source>No program to unmount %1 was found (udisksctl or umount).</source>
        <extracomment>%1 is the mount path of a volume; udisksctl and umount are programs</extracomment>
        <translation>No se encontró ningún programa para desmontar %1 (udisksctl o umount).</translation>
    </message>
    <message>
        <source>The volume at %1 could not be unmounted.</source>
        <extracomment>%1 is the mount path of a volume</extracomment>
        <translation>No se pudo desmontar el volumen de %1.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quondeck is running but does not answer; the files were not opened.
</source>
        <extracomment>Printed by a later launch when the running program holds its socket but never replies.</extracomment>
        <translation>Quondeck se está ejecutando pero no responde; los archivos no se abrieron.
</translation>
    </message>
</context>
<context>
    <name>quon::AboutWindow</name>
    <message>
        <source>About Quondeck</source>
        <extracomment>Title of the About window</extracomment>
        <translation>Acerca de Quondeck</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the program&apos;s name in the About window; %1 is the version.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Thanks for your support to keep creating products of exceptional quality.</source>
        <extracomment>The thanks on the About window&apos;s support plate.</extracomment>
        <translation>Gracias por su apoyo para seguir creando productos de calidad excepcional.</translation>
    </message>
    <message>
        <source>Support Independent Software…</source>
        <extracomment>The button on the About window&apos;s support plate; opens the website&apos;s support page.</extracomment>
        <translation>Apoye el software independiente…</translation>
    </message>
    <message>
        <source>Acknowledgements…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>Agradecimientos…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Website</source>
        <extracomment>Button of the About window; opens the website&apos;s start page.</extracomment>
        <translation>Sitio web</translation>
    </message>
</context>
<context>
    <name>quon::AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <extracomment>Title of the acknowledgements window</extracomment>
        <translation>Agradecimientos</translation>
    </message>
</context>
<context>
    <name>quon::AppChooser</name>
    <message>
        <source>Choose an Application</source>
        <extracomment>Title of the dialog that picks an application</extracomment>
        <translation>Elegir una aplicación</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the filter field of the application chooser</extracomment>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Confirm button of the application chooser</extracomment>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>quon::AppMenus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Salir de Quondeck</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>Menu item</extracomment>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <extracomment>Menu item</extracomment>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <extracomment>Menu item</extracomment>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Settings…</source>
        <extracomment>Menu item that opens the settings window</extracomment>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Mostrar pestaña siguiente</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Mostrar pestaña anterior</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <extracomment>Menu title: the commands of the selected tab</extracomment>
        <translation>Ó&amp;rdenes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Quondeck Help</source>
        <extracomment>Help menu item: the program&apos;s documentation on its website</extracomment>
        <translation>Ayuda de Quondeck</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <extracomment>Help menu item</extracomment>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Privacy and Warranty</source>
        <extracomment>Help menu item</extracomment>
        <translation>Privacidad y garantía</translation>
    </message>
    <message>
        <source>Quondeck Website</source>
        <extracomment>Help menu item</extracomment>
        <translation>Sitio web de Quondeck</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Help menu item</extracomment>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>About Quondeck</source>
        <extracomment>Help menu item</extracomment>
        <translation>Acerca de Quondeck</translation>
    </message>
</context>
<context>
    <name>quon::AppModel</name>
    <message>
        <source>Open the archive</source>
        <extracomment>Verb: opening an archive that lies on a host or inside another archive, asked before copying it here</extracomment>
        <translation>Abrir el archivo comprimido</translation>
    </message>
    <message>
        <source>Cannot copy into an archive.</source>
        <extracomment>A copy refused because the other panel shows the inside of an archive.
----------
A copy or move whose destination lies inside an archive.</extracomment>
        <translation>No se puede copiar dentro de un archivo comprimido.</translation>
    </message>
    <message>
        <source>Move operations on archives are not supported yet.</source>
        <extracomment>A move refused because an archive is involved.
----------
A move out of an archive.</extracomment>
        <translation>Todavía no se pueden mover elementos de archivos comprimidos.</translation>
    </message>
    <message>
        <source>Cannot delete files inside archives.</source>
        <extracomment>A deletion refused because the panel shows the inside of an archive.</extracomment>
        <translation>No se pueden eliminar archivos dentro de archivos comprimidos.</translation>
    </message>
    <message>
        <source>Cannot create folders inside archives.</source>
        <extracomment>New folder refused inside an archive.</extracomment>
        <translation>No se pueden crear carpetas dentro de archivos comprimidos.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Verb: opening remote or archived files, asked before copying them here</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot drop into an archive.</source>
        <extracomment>Files dropped onto the inside of an archive.</extracomment>
        <translation>No se puede soltar dentro de un archivo comprimido.</translation>
    </message>
    <message>
        <source>temporary folder</source>
        <extracomment>Where a local copy of remote or archived items goes, as the operations window shows it.</extracomment>
        <translation>carpeta temporal</translation>
    </message>
    <message>
        <source>Creating %1…</source>
        <extracomment>Busy banner of a panel; %1 is the new folder&apos;s name as typed.</extracomment>
        <translation>Creando %1…</translation>
    </message>
    <message>
        <source>Cannot rename entries inside archives.</source>
        <extracomment>A rename refused inside an archive.</extracomment>
        <translation>No se pueden renombrar entradas dentro de archivos comprimidos.</translation>
    </message>
    <message>
        <source>Renaming %1…</source>
        <extracomment>Busy banner of a panel; %1 is the item&apos;s current name.</extracomment>
        <translation>Renombrando %1…</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Eliminando %1</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Eliminando %1 elementos</translation>
    </message>
    <message>
        <source>Moving to Trash %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Moviendo a la Papelera %1</translation>
    </message>
    <message>
        <source>Moving to Trash %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Moviendo a la Papelera %1 elementos</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationPicker</name>
    <message>
        <source>Choose…</source>
        <extracomment>Button that opens the application chooser</extracomment>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that goes back to the default application</extracomment>
        <translation>Predeterminada</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationsPane</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>Se encuentra automáticamente</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Section of the Applications settings pane</extracomment>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>The system default for each file</source>
        <extracomment>What the editor row shows while no application is chosen</extracomment>
        <translation>La predeterminada del sistema para cada archivo</translation>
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
        <translation>«Añadir a archivo RAR…» del menú contextual lo ejecuta, igual que eliminar dentro de un .rar; si aquí no hay ninguno, el primer rar del PATH. Sin él, «Añadir a archivo RAR…» no se muestra.</translation>
    </message>
    <message>
        <source>rar tool:</source>
        <extracomment>Label of the rar tool&apos;s path</extracomment>
        <translation>Herramienta rar:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install imagemagick, or set the path above.</source>
        <extracomment>Note under ImageMagick&apos;s path when no magick or convert is found</extracomment>
        <translation>No encontrado. Instálelo con apt install imagemagick o indique la ruta arriba.</translation>
    </message>
    <message>
        <source>ImageMagick:</source>
        <extracomment>Label of ImageMagick&apos;s path</extracomment>
        <translation>ImageMagick:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Note under Ghostscript&apos;s path when no gs is found</extracomment>
        <translation>No encontrado. Instálelo con apt install ghostscript o indique la ruta arriba.</translation>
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
        <translation>Elimine dentro de un solo archivo comprimido cada vez.</translation>
    </message>
    <message>
        <source>Cannot delete inside a copy: the change would not reach %1.</source>
        <extracomment>%1 is where the archive shown from a local copy came from.</extracomment>
        <translation>No se puede eliminar dentro de una copia: el cambio no llegaría a %1.</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the entry&apos;s name.</extracomment>
        <translation>Eliminando %1</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of entries.</extracomment>
        <translation>Eliminando %1 elementos</translation>
    </message>
</context>
<context>
    <name>quon::AskpassSheet</name>
    <message>
        <source>Dismiss</source>
        <extracomment>Askpass sheet: the one button of a notice from ssh, which closes it.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Askpass sheet: button that answers nothing; ssh, sudo or git then stops asking.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trust and Connect</source>
        <extracomment>Askpass sheet: button that trusts an unknown host key.</extracomment>
        <translation>Confiar y conectar</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Askpass sheet: button that sends what was typed.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Unknown host</source>
        <extracomment>Askpass sheet title for a host key that is not yet trusted.</extracomment>
        <translation>Servidor desconocido</translation>
    </message>
    <message>
        <source>git asks</source>
        <extracomment>Askpass sheet title when git asks for a user name.</extracomment>
        <translation>git pregunta</translation>
    </message>
    <message>
        <source>sudo asks</source>
        <extracomment>Askpass sheet title when sudo asks for the password for root mode.</extracomment>
        <translation>sudo pregunta</translation>
    </message>
    <message>
        <source>ssh asks</source>
        <extracomment>Askpass sheet title when ssh asks for a password or passphrase.</extracomment>
        <translation>ssh pregunta</translation>
    </message>
    <message>
        <source>Trust this key and connect? It is added to ~/.ssh/known_hosts.</source>
        <extracomment>Askpass sheet: the question under the fingerprint of an unknown host key.</extracomment>
        <translation>¿Confiar en esta clave y conectar? Se añadirá a ~/.ssh/known_hosts.</translation>
    </message>
</context>
<context>
    <name>quon::ClipboardCopy</name>
    <message>
        <source>Copying %1 to the clipboard…</source>
        <extracomment>Busy banner while a file goes to the clipboard; %1 is its name.</extracomment>
        <translation>Copiando %1 al portapapeles…</translation>
    </message>
    <message numerus="yes">
        <source>Copying %n items to the clipboard…</source>
        <extracomment>Busy banner while files go to the clipboard; %n is how many.</extracomment>
        <translation>
            <numerusform>Copiando %n elemento al portapapeles…</numerusform>
            <numerusform>Copiando %n elementos al portapapeles…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::ColoursPane</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the Colours settings pane: the file lists and previews</extracomment>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Section of the Colours settings pane</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Label of the terminal colour presets</extracomment>
        <translation>Preajustes:</translation>
    </message>
    <message>
        <source>Background:</source>
        <extracomment>Label of the terminal&apos;s background colour</extracomment>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the terminal&apos;s text colour</extracomment>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>A preset, or a colour of your own — also from a right-click on the pane, under Background Colour. The light and the dark theme each keep their own: these are the current theme&apos;s. Every tab changes at once; the text turns dark or light with the background.</source>
        <extracomment>Note at the foot of the Colours settings pane.</extracomment>
        <translation>Un color predefinido o uno propio, también con un clic derecho en el panel, en Color de fondo. El tema claro y el oscuro guardan cada uno los suyos: estos son los del tema actual. Todas las pestañas cambian a la vez; el texto se vuelve oscuro o claro según el fondo.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that clears the current theme&apos;s pane and terminal colours</extracomment>
        <translation>Restaurar predeterminados</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>The pane colour menu&apos;s entry for the theme&apos;s own background</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The pane colour menu&apos;s entry for a colour that is no preset</extracomment>
        <translation>Personalizado</translation>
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
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Type to filter…</source>
        <extracomment>Placeholder of the command palette&apos;s filter field.</extracomment>
        <translation>Escriba para filtrar…</translation>
    </message>
</context>
<context>
    <name>quon::ConnectSheet</name>
    <message>
        <source>recent</source>
        <extracomment>Connect sheet: marks a host in the list that was connected before.</extracomment>
        <translation>reciente</translation>
    </message>
    <message>
        <source>Connect to SFTP Host</source>
        <extracomment>Connect sheet title</extracomment>
        <translation>Conectar a servidor SFTP</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. A password, a key&apos;s passphrase or a new host key is asked for here.</source>
        <extracomment>Connect sheet: how the connection is made</extracomment>
        <translation>Usa ssh como lo hace su terminal: sus claves, el agente y ~/.ssh/config. Aquí se le pedirá una contraseña, la frase de paso de una clave o la confirmación de una nueva clave de servidor.</translation>
    </message>
    <message>
        <source>user@host:port/path</source>
        <extracomment>Connect sheet: placeholder of the address field; the parts stay in English order</extracomment>
        <translation>usuario@servidor:puerto/ruta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Connect sheet: closes it without connecting</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Connect sheet: opens the host in the active panel</extracomment>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>quon::ConnectionForm</name>
    <message>
        <source>Give it a name.</source>
        <extracomment>Connection sheet: the name field is empty</extracomment>
        <translation>Póngale un nombre.</translation>
    </message>
    <message>
        <source>Choose the database file.</source>
        <extracomment>Connection sheet: no SQLite file chosen yet</extracomment>
        <translation>Elija el archivo de base de datos.</translation>
    </message>
    <message>
        <source>Which host?</source>
        <extracomment>Connection sheet: the host field is empty</extracomment>
        <translation>¿Qué host?</translation>
    </message>
    <message>
        <source>Not a port.</source>
        <extracomment>Connection sheet: the port typed is not a number from 1 to 65535</extracomment>
        <translation>No es un puerto.</translation>
    </message>
    <message>
        <source>Which SSH server?</source>
        <extracomment>Connection sheet: the SSH tunnel is on and its host is empty or not a host</extracomment>
        <translation>¿Qué servidor SSH?</translation>
    </message>
    <message>
        <source>saved in the keyring</source>
        <extracomment>Connection sheet: placeholder of the password field while a saved password is kept</extracomment>
        <translation>guardada en el depósito de claves</translation>
    </message>
</context>
<context>
    <name>quon::ConnectionSheet</name>
    <message>
        <source>New Connection</source>
        <extracomment>Connection sheet title for a connection not saved yet</extracomment>
        <translation>Nueva conexión</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <extracomment>Connection sheet title for a saved connection</extracomment>
        <translation>Editar conexión</translation>
    </message>
    <message>
        <source>Production, Shop (local)…</source>
        <extracomment>Connection sheet: placeholder of the name field</extracomment>
        <translation>Producción, Tienda (local)…</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Connection sheet: label of the connection&apos;s name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Server</source>
        <extracomment>Connection sheet: label of the database kind (MariaDB, PostgreSQL…)</extracomment>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>/path/to/database.sqlite</source>
        <extracomment>Connection sheet: placeholder of the SQLite file&apos;s path</extracomment>
        <translation>/ruta/a/base_de_datos.sqlite</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Connection sheet: button that opens a file dialog for the SQLite file</extracomment>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Connection sheet: label of the SQLite file&apos;s path</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>db.example.com or 192.0.2.10</source>
        <extracomment>Connection sheet: placeholder of the host field, a sample name and a sample address</extracomment>
        <translation>db.example.com o 192.0.2.10</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>Connection sheet: label before the port field</extracomment>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Connection sheet: label of the server&apos;s host</extracomment>
        <translation>Host</translation>
    </message>
    <message>
        <source>empty lists them all</source>
        <extracomment>Connection sheet: placeholder of the database field</extracomment>
        <translation>vacío: las muestra todas</translation>
    </message>
    <message>
        <source>Database</source>
        <extracomment>Connection sheet: label of the database to open</extracomment>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Connection sheet: label of the login&apos;s user name</extracomment>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>Connection sheet: label of the login&apos;s password</extracomment>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>The certificate is not checked: a server that asks for the password itself gets it only after you agree.</source>
        <extracomment>Connection sheet: under the TLS menu for &quot;When offered&quot; and &quot;Required&quot;</extracomment>
        <translation>El certificado no se comprueba: un servidor que pide la contraseña directamente solo la recibe después de que usted lo acepte.</translation>
    </message>
    <message>
        <source>TLS</source>
        <extracomment>Connection sheet: label of the encryption menu</extracomment>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Connect through an SSH server</source>
        <extracomment>Connection sheet: the checkbox that turns the SSH tunnel on</extracomment>
        <translation>Conectar a través de un servidor SSH</translation>
    </message>
    <message>
        <source>SSH tunnel</source>
        <extracomment>Connection sheet: label of the SSH tunnel checkbox</extracomment>
        <translation>Túnel SSH</translation>
    </message>
    <message>
        <source>user@host:port</source>
        <extracomment>Connection sheet: placeholder of the SSH server field; the parts stay in English order</extracomment>
        <translation>usuario@servidor:puerto</translation>
    </message>
    <message>
        <source>Hosts in ~/.ssh/config</source>
        <extracomment>Connection sheet: tooltip of the button that lists the hosts of the user&apos;s ssh configuration</extracomment>
        <translation>Servidores en ~/.ssh/config</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. Host and port above are the database as the SSH server reaches it: 127.0.0.1 when both run on the same machine.</source>
        <extracomment>Connection sheet: under the SSH server field</extracomment>
        <translation>Usa ssh como lo hace su terminal: sus claves, el agente y ~/.ssh/config. El host y el puerto de arriba son los de la base de datos tal como los alcanza el servidor SSH: 127.0.0.1 cuando ambos están en la misma máquina.</translation>
    </message>
    <message>
        <source>SSH server</source>
        <extracomment>Connection sheet: label of the SSH server&apos;s address</extracomment>
        <translation>Servidor SSH</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Connection sheet: tries the connection without saving it</extracomment>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Connection sheet: closes it without saving</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Connection sheet: stores the connection and closes the sheet</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Choose the database file</source>
        <extracomment>Connection sheet: title of the dialog that picks the SQLite file</extracomment>
        <translation>Elija el archivo de base de datos</translation>
    </message>
    <message>
        <source>Opening…</source>
        <extracomment>Connection sheet: while the test opens a SQLite file</extracomment>
        <translation>Abriendo…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Connection sheet: while the test connects; %1 the connection in one line</extracomment>
        <translation>Conectando con %1…</translation>
    </message>
</context>
<context>
    <name>quon::ConversionBatches</name>
    <message>
        <source>ImageMagick was not found. Install it with apt install imagemagick.</source>
        <extracomment>&quot;apt install imagemagick&quot; is a command and stays as it is.</extracomment>
        <translation>No se encontró ImageMagick. Instálelo con apt install imagemagick.</translation>
    </message>
    <message>
        <source>Converting %1 to %2</source>
        <extracomment>Operation title; %1 is the picture&apos;s file name, %2 the format, such as JPG.</extracomment>
        <translation>Convirtiendo %1 a %2</translation>
    </message>
    <message>
        <source>Converting %1 pictures to %2</source>
        <extracomment>Operation title; %1 is the number of pictures, %2 the format, such as JPG.</extracomment>
        <translation>Convirtiendo %1 imágenes a %2</translation>
    </message>
    <message>
        <source>Ghostscript was not found. Install it with apt install ghostscript.</source>
        <extracomment>&quot;apt install ghostscript&quot; is a command and stays as it is.</extracomment>
        <translation>No se encontró Ghostscript. Instálelo con apt install ghostscript.</translation>
    </message>
    <message>
        <source>Compressing %1 — %2</source>
        <extracomment>Operation title; %1 is the document&apos;s file name, %2 the preset&apos;s name.</extracomment>
        <translation>Comprimiendo %1 — %2</translation>
    </message>
    <message>
        <source>Compressing %1 PDFs — %2</source>
        <extracomment>Operation title; %1 is the number of documents, %2 the preset&apos;s name.</extracomment>
        <translation>Comprimiendo %1 PDF — %2</translation>
    </message>
</context>
<context>
    <name>quon::DataTreeModel</name>
    <message numerus="yes">
        <source>%Ln keys</source>
        <extracomment>Data tree: an object&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln clave</numerusform>
            <numerusform>%Ln claves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Data tree: an array&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::DataTreeView</name>
    <message>
        <source>Nothing in this file reads as %1.</source>
        <extracomment>The data tree&apos;s one row when a file gives no tree; %1 is the format, as JSON.</extracomment>
        <translation>Nada en este archivo se puede leer como %1.</translation>
    </message>
</context>
<context>
    <name>quon::DatabaseToolControls</name>
    <message>
        <source>Inside an archive or on a host the database is a copy and can&apos;t be edited</source>
        <extracomment>Preview tool bar: why the edit button is off for a database that is a copy.</extracomment>
        <translation>Dentro de un archivo comprimido o en un servidor, la base de datos es una copia y no se puede editar</translation>
    </message>
    <message>
        <source>Back to read-only</source>
        <extracomment>Preview tool bar: ends editing a SQLite file&apos;s cells</extracomment>
        <translation>Volver a solo lectura</translation>
    </message>
    <message>
        <source>Edit cells: double-click one, Return writes it to the file</source>
        <extracomment>Preview tool bar: the edit button of a database file.</extracomment>
        <translation>Editar celdas: haga doble clic en una; Return la escribe en el archivo</translation>
    </message>
</context>
<context>
    <name>quon::DesktopActions</name>
    <message>
        <source>No file manager on this desktop answers (org.freedesktop.FileManager1).</source>
        <extracomment>Alert text when no program on the desktop takes file-manager requests.</extracomment>
        <translation>Ningún gestor de archivos de este escritorio responde (org.freedesktop.FileManager1).</translation>
    </message>
    <message>
        <source>The file manager did not answer.</source>
        <extracomment>Alert text when the desktop&apos;s file manager gave no answer in time.</extracomment>
        <translation>El gestor de archivos no respondió.</translation>
    </message>
</context>
<context>
    <name>quon::DiffSession</name>
    <message>
        <source>Diff: </source>
        <extracomment>Title of a diff window of two files.</extracomment>
        <translation>Diferencias: </translation>
    </message>
    <message>
        <source>Diff (recursive): </source>
        <extracomment>Title of a diff window of two folders compared every level down.</extracomment>
        <translation>Diferencias (recursivo): </translation>
    </message>
    <message>
        <source>Diff (not recursive): </source>
        <extracomment>Title of a diff window of two folders compared on their first level.</extracomment>
        <translation>Diferencias (no recursivo): </translation>
    </message>
    <message>
        <source>Running diff…</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Ejecutando diff…</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Truncated at %1 bytes</source>
        <extracomment>Status of a diff window: %1 is the byte limit.</extracomment>
        <translation>Truncado a %1 bytes</translation>
    </message>
    <message>
        <source>Identical</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Idénticos</translation>
    </message>
    <message>
        <source>diff exited with %1</source>
        <extracomment>Status of a diff window: %1 is diff&apos;s exit status.</extracomment>
        <translation>diff terminó con %1</translation>
    </message>
    <message>
        <source>Different</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Distintos</translation>
    </message>
    <message>
        <source>No differences.</source>
        <extracomment>A diff window&apos;s text when two folders hold the same.</extracomment>
        <translation>No hay diferencias.</translation>
    </message>
</context>
<context>
    <name>quon::DiffWindow</name>
    <message>
        <source>Smaller text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>Texto más pequeño (%1)</translation>
    </message>
    <message>
        <source>Larger text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>Texto más grande (%1)</translation>
    </message>
    <message>
        <source>Text size of the list (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is the key that resets the size, such as &quot;Ctrl+Alt+0&quot;.</extracomment>
        <translation>Tamaño del texto de la lista (%1)</translation>
    </message>
</context>
<context>
    <name>quon::EditToolControls</name>
    <message>
        <source>Stop editing</source>
        <extracomment>Preview tool bar: the edit button while the preview is being edited</extracomment>
        <translation>Dejar de editar</translation>
    </message>
    <message>
        <source>Edit the file here</source>
        <extracomment>Preview tool bar: the edit button while the preview is read-only</extracomment>
        <translation>Editar el archivo aquí</translation>
    </message>
    <message>
        <source>INS</source>
        <extracomment>Hex editor: typing inserts bytes</extracomment>
        <translation>INS</translation>
    </message>
    <message>
        <source>OVR</source>
        <extracomment>Hex editor: typing overwrites bytes</extracomment>
        <translation>SOB</translation>
    </message>
    <message>
        <source>Typing inserts bytes; click to overwrite them instead</source>
        <extracomment>Hex editor: the typing mode button while typing inserts.</extracomment>
        <translation>Al escribir se insertan bytes; pulse para sobrescribirlos</translation>
    </message>
    <message>
        <source>Typing overwrites bytes; click to insert them instead</source>
        <extracomment>Hex editor: the typing mode button while typing overwrites.</extracomment>
        <translation>Al escribir se sobrescriben bytes; pulse para insertarlos</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Preview tool bar: the save button&apos;s help; the key follows in parentheses</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <extracomment>Preview tool bar: the save button while the edit has no unsaved changes</extracomment>
        <translation>Nada que guardar</translation>
    </message>
    <message>
        <source>Changed on disk by someone else since it was read. Click to drop your changes and read it again; saving asks first.</source>
        <extracomment>Preview tool bar: the warning that the file changed on disk while it was edited.</extracomment>
        <translation>Otra persona lo cambió en el disco desde que se leyó. Pulse para descartar sus cambios y volver a leerlo; al guardar se le preguntará antes.</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchEntry</name>
    <message>
        <source>Not a folder to search in: %1</source>
        <extracomment>Find Files was given a folder text that names no place; %1 is that text.</extracomment>
        <translation>No es una carpeta en la que buscar: %1</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchSheet</name>
    <message>
        <source>Contains</source>
        <extracomment>Find Files name mode: the text is a part of the name.</extracomment>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Wildcards</source>
        <extracomment>Find Files name mode: shell wildcards such as *.jpg.</extracomment>
        <translation>Comodines</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <extracomment>Find Files name mode.</extracomment>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Find Files: search the content as text</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Hex Bytes</source>
        <extracomment>Find Files content mode: the content is bytes written in hex.</extracomment>
        <translation>Bytes hexadecimales</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <extracomment>Find Files toggle for the name.
----------
Find Files toggle for the content.</extracomment>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Search inside archives (zip, tar, 7z, rar…)</source>
        <extracomment>Find Files option.</extracomment>
        <translation>Buscar dentro de archivos comprimidos (zip, tar, 7z, rar…)</translation>
    </message>
    <message>
        <source>Include hidden files</source>
        <extracomment>Find Files option.</extracomment>
        <translation>Incluir archivos ocultos</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The Find Files sheet&apos;s confirming button.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find Files</source>
        <extracomment>Title of the Find Files sheet.</extracomment>
        <translation>Buscar archivos</translation>
    </message>
    <message>
        <source>Search in:</source>
        <extracomment>Find Files row label: the folder to search.</extracomment>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Placeholder of the Find Files folder field.</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Find Files button that shows a folder chooser.</extracomment>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Find Files row label: the name pattern.</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Containing:</source>
        <extracomment>Find Files row label: the content pattern.</extracomment>
        <translation>Que contengan:</translation>
    </message>
    <message>
        <source>Say where to search.</source>
        <extracomment>Find Files problem: the folder field is empty.</extracomment>
        <translation>Indique dónde buscar.</translation>
    </message>
    <message>
        <source>Part of the name (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Contains mode.</extracomment>
        <translation>Parte del nombre (vacío: todos los archivos)</translation>
    </message>
    <message>
        <source>*.jpg;*.png  (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Wildcards mode.</extracomment>
        <translation>*.jpg;*.png  (vacío: todos los archivos)</translation>
    </message>
    <message>
        <source>Text inside the files (optional)</source>
        <extracomment>Placeholder of the Find Files content field in the Text mode.</extracomment>
        <translation>Texto dentro de los archivos (opcional)</translation>
    </message>
    <message>
        <source>The results replace the active panel&apos;s list, each with its path; the other panel stays a folder to copy or move them to. Ctrl+R searches again, Backspace or .. goes back.</source>
        <extracomment>Find Files hint below the form.</extracomment>
        <translation>Los resultados sustituyen la lista del panel activo, cada uno con su ruta; el otro panel sigue siendo una carpeta a la que copiarlos o moverlos. Ctrl+R busca de nuevo; Backspace o .. vuelve atrás.</translation>
    </message>
    <message>
        <source>Search in</source>
        <extracomment>Title of the folder chooser of Find Files.</extracomment>
        <translation>Buscar en</translation>
    </message>
</context>
<context>
    <name>quon::FilteredListNotice</name>
    <message>
        <source>Show All</source>
        <extracomment>Filtered-list notice: shows every row again</extracomment>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Tooltip of the button that shows the whole list again.</extracomment>
        <translation>Quitar el filtro (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Filtered list: %1 of %2 items match “%3”</source>
        <extracomment>Above a filtered list: rows shown, rows in the folder, the filter text</extracomment>
        <translation>
            <numerusform>Lista filtrada: %1 de %2 elemento coincide con «%3»</numerusform>
            <numerusform>Lista filtrada: %1 de %2 elementos coinciden con «%3»</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::FindBar</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the find field under a text</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Not found</source>
        <extracomment>Shown beside the find field when the text holds no match</extracomment>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button of the find bar: the match before</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button of the find bar: the next match</extracomment>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Button that hides the find bar</extracomment>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>quon::FootBarView</name>
    <message>
        <source>Match case</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for upper and lower case.</extracomment>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for whole words.</extracomment>
        <translation>Solo palabras completas</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for regular expressions.</extracomment>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Folders too (Shift with + − * on the keypad)</source>
        <extracomment>The folder toggle of select by mask; + − * are the keypad&apos;s keys.</extracomment>
        <translation>También carpetas (Shift con + − * del teclado numérico)</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Foot bar: the quick filter&apos;s label</extracomment>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Foot bar: close button of the quick filter</extracomment>
        <translation>Quitar el filtro (Esc)</translation>
    </message>
    <message>
        <source>Select:</source>
        <extracomment>Foot bar: marking by mask</extracomment>
        <translation>Seleccionar:</translation>
    </message>
    <message>
        <source>Deselect:</source>
        <extracomment>Foot bar: unmarking by mask</extracomment>
        <translation>Deseleccionar:</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <extracomment>Tooltip of the foot bar&apos;s close button.</extracomment>
        <translation>Cancelar (Esc)</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the foot bar&apos;s field while it filters the list.</extracomment>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Foot bar: the pattern typed is not a valid regular expression</extracomment>
        <translation>Expresión regular no válida</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Quick filter: rows shown of the directory&apos;s</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>quon::GeneralPane</name>
    <message>
        <source>Appearance</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Theme:</source>
        <extracomment>Label of the theme switch in the General settings pane</extracomment>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Sort numbers in names as numbers</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>Ordenar los números de los nombres como números</translation>
    </message>
    <message>
        <source>On, as most file managers do: foto2 before foto10, but 0a before 01. Off, letter by letter as ls: 01 before 0a, but foto10 before foto2.</source>
        <extracomment>Note under the numeric sort check box</extracomment>
        <translation>Activado, como hacen la mayoría de gestores de archivos: foto2 antes que foto10, pero 0a antes que 01. Desactivado, letra a letra como ls: 01 antes que 0a, pero foto10 antes que foto2.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Ask before copying, moving or deleting</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>Preguntar antes de copiar, mover o eliminar</translation>
    </message>
    <message>
        <source>File operations</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Operaciones con archivos</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Actualizaciones</translation>
    </message>
</context>
<context>
    <name>quon::GitBar</name>
    <message>
        <source>A repository&apos;s own settings can make git run commands on this computer. Until you trust it, Quondeck only reads its status, with those settings turned off; pull, commit and push would run them. Trust it only if you know where it came from: a folder out of an archive, a download or a disk someone gave you may not be what it looks like.</source>
        <extracomment>Tooltip of the git bar&apos;s trust banner.</extracomment>
        <translation>La configuración propia de un repositorio puede hacer que git ejecute órdenes en este equipo. Hasta que confíe en él, Quondeck solo lee su estado, con esa configuración desactivada; pull, commit y push la aplicarían. Confíe en él solo si sabe de dónde procede: una carpeta sacada de un archivo comprimido, una descarga o un disco que alguien le dio pueden no ser lo que parecen.</translation>
    </message>
    <message>
        <source>Repository: %1</source>
        <extracomment>Tooltip of the git bar&apos;s branch: %1 is the repository&apos;s folder.</extracomment>
        <translation>Repositorio: %1</translation>
    </message>
    <message>
        <source>Stop Trusting This Repository</source>
        <extracomment>Context menu of the git bar&apos;s branch.</extracomment>
        <translation>Dejar de confiar en este repositorio</translation>
    </message>
    <message>
        <source>Trust Repository</source>
        <extracomment>Button of the git bar&apos;s trust banner.</extracomment>
        <translation>Confiar en el repositorio</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>The git bar&apos;s banner in a repository that is not trusted.</extracomment>
        <translation>Pull, commit y push están desactivados hasta que confíe en este repositorio</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button of the git bar that stops a running git action.</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Everything git printed</source>
        <extracomment>Tooltip of a finished git run&apos;s summary in the git bar.</extracomment>
        <translation>Todo lo que imprimió git</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Tooltip of the button that removes a finished git run from the git bar.</extracomment>
        <translation>Descartar</translation>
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
        <translation>Ctrl+Return hace el commit. Los archivos sin marcar se quedan como están, preparados o no.</translation>
    </message>
    <message>
        <source>Ctrl+Return commits and pushes. Unticked files stay as they are, staged or not.</source>
        <extracomment>The commit sheet&apos;s note at its foot.</extracomment>
        <translation>Ctrl+Return hace el commit y el push. Los archivos sin marcar se quedan como están, preparados o no.</translation>
    </message>
    <message>
        <source>Commit to %1</source>
        <extracomment>Title of the commit sheet: %1 is the branch.</extracomment>
        <translation>Commit en %1</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Ticks every change in the commit sheet.</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Unticks every change in the commit sheet.</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>staged</source>
        <extracomment>Beside a change in the commit sheet that is in git&apos;s index.</extracomment>
        <translation>preparado</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>Label of the commit message field.</extracomment>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>No remote to push to</source>
        <extracomment>Beside the commit buttons of a repository without a remote: no push is offered.</extracomment>
        <translation>No hay remoto al que hacer push</translation>
    </message>
    <message>
        <source>Push sets %1/%2 as upstream</source>
        <extracomment>Beside the commit buttons: %1 is the remote, %2 the branch a push gives an upstream.</extracomment>
        <translation>El push fija %1/%2 como upstream</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the commit sheet.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Commit &amp; Push</source>
        <extracomment>Button of the commit sheet: commits, then pushes.</extracomment>
        <translation>Commit &amp; push</translation>
    </message>
    <message>
        <source>%1 of %2 changes</source>
        <extracomment>The commit sheet&apos;s count: %1 ticked of %2 changes.</extracomment>
        <translation>%1 de %2 cambios</translation>
    </message>
</context>
<context>
    <name>quon::GitStatusSummary</name>
    <message>
        <source>Clean</source>
        <extracomment>The git bar&apos;s status of a working tree without changes.</extracomment>
        <translation>Limpio</translation>
    </message>
    <message>
        <source>Nothing to commit</source>
        <extracomment>Tooltip of &quot;Clean&quot; in the git bar.</extracomment>
        <translation>Nada para hacer commit</translation>
    </message>
    <message>
        <source>%1 — click to commit</source>
        <extracomment>Tooltip of the change count: %1 is the breakdown of the changes.</extracomment>
        <translation>%1 — pulse para hacer commit</translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to push</source>
        <extracomment>Tooltip of the git bar&apos;s ahead count.</extracomment>
        <translation>
            <numerusform>%n commit para hacer push</numerusform>
            <numerusform>%n commits para hacer push</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to pull</source>
        <extracomment>Tooltip of the git bar&apos;s behind count.</extracomment>
        <translation>
            <numerusform>%n commit para hacer pull</numerusform>
            <numerusform>%n commits para hacer pull</numerusform>
        </translation>
    </message>
    <message>
        <source>The repository has no remote to push to</source>
        <extracomment>Tooltip of &quot;no upstream&quot; in a repository without a remote.</extracomment>
        <translation>El repositorio no tiene remoto al que hacer push</translation>
    </message>
    <message>
        <source>Push sets one: git push -u %1 HEAD</source>
        <extracomment>Tooltip of &quot;no upstream&quot;: %1 is the remote a push sends the branch to.</extracomment>
        <translation>El push fija uno: git push -u %1 HEAD</translation>
    </message>
    <message>
        <source>no upstream</source>
        <extracomment>The git bar&apos;s note on a branch without upstream.</extracomment>
        <translation>sin upstream</translation>
    </message>
    <message>
        <source>%1 in conflict</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 en conflicto</translation>
    </message>
    <message>
        <source>%1 modified</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 modificados</translation>
    </message>
    <message>
        <source>%1 untracked</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 sin seguimiento</translation>
    </message>
    <message>
        <source>%1 staged</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 preparados</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <extracomment>The git bar&apos;s change count.</extracomment>
        <translation>%1 cambiados</translation>
    </message>
</context>
<context>
    <name>quon::HexView</name>
    <message>
        <source>Cut</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the hex editor that selects every byte</extracomment>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>quon::ImageInfoSheet</name>
    <message>
        <source>Copy All</source>
        <extracomment>Image information: copies every section as text</extracomment>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Image information: closes the sheet</extracomment>
        <translation>Cerrar</translation>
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
        <translation>Se muestra en Convertir a ▸ sobre las imágenes. El resultado se escribe junto al original; nunca se sobrescribe nada.</translation>
    </message>
    <message>
        <source>ImageMagick&apos;s default</source>
        <extracomment>What an image preset without its own quality uses</extracomment>
        <translation>Valor predeterminado de ImageMagick</translation>
    </message>
    <message>
        <source>Lanczos when resizing</source>
        <extracomment>Checkbox of an image preset&apos;s filter</extracomment>
        <translation>Lanczos al redimensionar</translation>
    </message>
    <message>
        <source>Format:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Sharper downscaling; used only when a size is set.</source>
        <extracomment>Note under an image preset&apos;s filter</extracomment>
        <translation>Reducción más nítida; solo se usa si se indica un tamaño.</translation>
    </message>
    <message>
        <source>pixels</source>
        <extracomment>Unit after an image preset&apos;s size fields</extracomment>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>quon::ImageToolControls</name>
    <message>
        <source>Zoom out</source>
        <extracomment>Preview tool bar: zooms the picture or PDF out; the zoom input follows in parentheses</extracomment>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the picture or PDF in; the zoom input follows in parentheses</extracomment>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit in the pane</source>
        <extracomment>Preview tool bar: fits the picture in the pane; the zoom input follows in parentheses</extracomment>
        <translation>Ajustar al panel</translation>
    </message>
    <message>
        <source>Actual size: one image pixel per point</source>
        <extracomment>Preview tool bar: shows the picture at its own size.</extracomment>
        <translation>Tamaño real: un píxel de la imagen por punto</translation>
    </message>
    <message>
        <source>Rotate left (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>Girar a la izquierda (el archivo no cambia)</translation>
    </message>
    <message>
        <source>Rotate right (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>Girar a la derecha (el archivo no cambia)</translation>
    </message>
    <message>
        <source>Image information and metadata</source>
        <extracomment>Preview tool bar: opens the picture&apos;s information sheet.</extracomment>
        <translation>Información y metadatos de la imagen</translation>
    </message>
</context>
<context>
    <name>quon::KeyCap</name>
    <message>
        <source>Click, then press the new key</source>
        <extracomment>Tooltip of a key in the keyboard settings</extracomment>
        <translation>Pulse y luego presione la nueva tecla</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <extracomment>Tooltip of the cross beside a key in the keyboard settings</extracomment>
        <translation>Quitar esta tecla</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardEditing</name>
    <message>
        <source>%1 no longer types in the lists&apos; quick filter, and works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;K&quot;.</extracomment>
        <translation>%1 ya no escribe en el filtro rápido de las listas, y funciona mientras una lista tiene el foco.</translation>
    </message>
    <message>
        <source>%1 works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;Ctrl+K&quot;.</extracomment>
        <translation>%1 funciona mientras una lista tiene el foco.</translation>
    </message>
    <message>
        <source>%1 is the key of “%2”.</source>
        <extracomment>Question of the keyboard settings; %1 is a key, %2 the command that has it.</extracomment>
        <translation>%1 es la tecla de «%2».</translation>
    </message>
    <message>
        <source>Give it to “%1” instead?</source>
        <extracomment>Question of the keyboard settings; %1 is the command being given the key.</extracomment>
        <translation>¿Asignarla a «%1» en su lugar?</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardPane</name>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that gives every command its default keys again</extracomment>
        <translation>Restaurar predeterminados</translation>
    </message>
    <message>
        <source>Search by name or by key</source>
        <extracomment>Placeholder of the keyboard settings&apos; search field</extracomment>
        <translation>Buscar por nombre o por tecla</translation>
    </message>
    <message>
        <source>Click a key and press the new one, or + to add another; Esc leaves it as it was. A command&apos;s first key with %1, or its first F-key, works wherever the keys are; its other keys, and the lists&apos; own, while a list has them.</source>
        <extracomment>Help under the keyboard settings&apos; list; %1 is the key that stands for the command key, &quot;Ctrl&quot;.</extracomment>
        <translation>Pulse una tecla y presione la nueva, o + para añadir otra; Esc la deja como estaba. La primera tecla de una orden con %1, o su primera tecla F, funciona en cualquier lugar; sus otras teclas, y las propias de las listas, mientras una lista tiene el foco.</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <extracomment>Shown over the keyboard settings&apos; list when the search finds nothing</extracomment>
        <translation>Ninguna orden coincide.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <extracomment>Button of the question whether a key goes to another command</extracomment>
        <translation>Reasignar</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardRow</name>
    <message>
        <source>Add a key</source>
        <extracomment>Tooltip of the button that adds a key to a command in the keyboard settings</extracomment>
        <translation>Añadir una tecla</translation>
    </message>
    <message>
        <source>Restore the default keys</source>
        <extracomment>Tooltip of the button that gives a command its default keys again</extracomment>
        <translation>Restaurar las teclas predeterminadas</translation>
    </message>
</context>
<context>
    <name>quon::Keymap</name>
    <message>
        <source>That key moves the cursor or closes what is open, and stays as it is.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key that moves the cursor or closes.</extracomment>
        <translation>Esa tecla mueve el cursor o cierra lo que está abierto, y no se puede cambiar.</translation>
    </message>
    <message>
        <source>That key belongs to the desktop or to the Edit menu.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key of the desktop or the Edit menu.</extracomment>
        <translation>Esa tecla pertenece al escritorio o al menú Editar.</translation>
    </message>
    <message>
        <source>In a terminal tab only what is pressed with %1 reaches the app: the rest is the program&apos;s.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys that must be held, such as &quot;Ctrl+Shift&quot;.</extracomment>
        <translation>En una pestaña de terminal solo lo que se pulsa con %1 llega a la aplicación: el resto es del programa.</translation>
    </message>
    <message>
        <source>In a terminal tab that key is pressed as %1, which another command already has.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys, such as &quot;Ctrl+Alt+Shift&quot;.</extracomment>
        <translation>En una pestaña de terminal esa tecla se pulsa como %1, que ya tiene otra orden.</translation>
    </message>
</context>
<context>
    <name>quon::LanguagePicker</name>
    <message>
        <source>Same as the system</source>
        <extracomment>The language picker&apos;s first entry: the interface follows the system&apos;s language.</extracomment>
        <translation>Igual que el sistema</translation>
    </message>
    <message>
        <source>The new language is used from the next time Quondeck opens.</source>
        <extracomment>Note under the interface language picker</extracomment>
        <translation>El nuevo idioma se usará a partir de la próxima vez que se abra Quondeck.</translation>
    </message>
    <message>
        <source>Restart Quondeck now?</source>
        <extracomment>Title of the question after the interface language was changed</extracomment>
        <translation>¿Reiniciar Quondeck ahora?</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the restart question: the new language waits for the next start.</extracomment>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <extracomment>Button of the restart question: quits and opens Quondeck again in the new language.</extracomment>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Label of the interface language picker in the General settings pane; &amp; marks the key (with Alt) that moves to the picker</extracomment>
        <translation>&amp;Idioma:</translation>
    </message>
</context>
<context>
    <name>quon::LinkTargetBar</name>
    <message>
        <source>Link to:</source>
        <extracomment>Panel foot: where the symbolic link or alias under the cursor points</extracomment>
        <translation>Enlace a:</translation>
    </message>
    <message>
        <source>(not found)</source>
        <extracomment>Panel foot: the link&apos;s target doesn&apos;t exist</extracomment>
        <translation>(no encontrado)</translation>
    </message>
    <message>
        <source>Go to the target</source>
        <extracomment>Tooltip of the link bar&apos;s button that goes to where a link points.</extracomment>
        <translation>Ir al destino</translation>
    </message>
</context>
<context>
    <name>quon::ListFontPane</name>
    <message>
        <source>List font</source>
        <extracomment>The one section of the List Font settings pane</extracomment>
        <translation>Tipo de letra de las listas</translation>
    </message>
    <message>
        <source>Font:</source>
        <extracomment>Label of the font family menu</extracomment>
        <translation>Tipo de letra:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <extracomment>Label of the font face menu</extracomment>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>Unit after the list font size, in points</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Label of the list font size</extracomment>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Ctrl + scroll over a list changes the size too.</source>
        <extracomment>Note under the list font sample</extracomment>
        <translation>Ctrl + desplazamiento sobre una lista también cambia el tamaño.</translation>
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
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Exit Full Screen (Esc)</source>
        <extracomment>Tooltip of the media preview&apos;s full-screen button while the video is full screen.</extracomment>
        <translation>Salir de pantalla completa (Esc)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <extracomment>Tooltip of the media preview&apos;s full-screen button.</extracomment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Pause (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it plays.</extracomment>
        <translation>Pausa (Espacio)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it is paused.</extracomment>
        <translation>Reproducir (Espacio)</translation>
    </message>
</context>
<context>
    <name>quon::MediaPreview</name>
    <message>
        <source>This file cannot be played.</source>
        <extracomment>Shown in the media preview in place of the player when the file cannot be played.</extracomment>
        <translation>Este archivo no se puede reproducir.</translation>
    </message>
</context>
<context>
    <name>quon::MenuPreview</name>
    <message>
        <source>The menu will show</source>
        <extracomment>Heading over the picture of the Open With submenu</extracomment>
        <translation>El menú mostrará</translation>
    </message>
    <message>
        <source>Open With ▸</source>
        <extracomment>The file context menu&apos;s entry that the preview shows opened</extracomment>
        <translation>Abrir con ▸</translation>
    </message>
</context>
<context>
    <name>quon::NewFolderSheet</name>
    <message>
        <source>Create</source>
        <extracomment>Button of the new folder sheet.</extracomment>
        <translation>Crear</translation>
    </message>
    <message>
        <source>New Folder</source>
        <extracomment>Title of the sheet that makes a folder.</extracomment>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Create in:  %1</source>
        <extracomment>Where the new folder goes; %1 is the folder&apos;s place.</extracomment>
        <translation>Crear en:  %1</translation>
    </message>
    <message>
        <source>Folder name</source>
        <extracomment>Placeholder of the new folder&apos;s name field.</extracomment>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>A name cannot contain path separators.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Un nombre no puede contener separadores de ruta.</translation>
    </message>
    <message>
        <source>That name is taken by the filesystem.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Ese nombre lo reserva el sistema de archivos.</translation>
    </message>
    <message>
        <source>Something with this name is already here.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Ya hay aquí algo con este nombre.</translation>
    </message>
</context>
<context>
    <name>quon::NewTabControl</name>
    <message>
        <source>New tab of another kind</source>
        <extracomment>Tooltip of the chevron beside the new-tab button</extracomment>
        <translation>Nueva pestaña de otro tipo</translation>
    </message>
    <message>
        <source>New %1 tab, like the last one (%2 opens one like the selected)</source>
        <extracomment>Tooltip of the new-tab button; %1 is a kind of tab (&quot;Files&quot;), %2 the new-tab key, possibly empty</extracomment>
        <translation>Nueva pestaña de tipo %1, como la última (%2 abre una como la seleccionada)</translation>
    </message>
</context>
<context>
    <name>quon::NoRowsBanner</name>
    <message>
        <source>Clear Filter</source>
        <extracomment>Button of the SQL no-rows card: empty the filter and read the rows again</extracomment>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>No rows match the filter</source>
        <extracomment>Headline of the SQL card when the filter matched no row</extracomment>
        <translation>Ninguna fila coincide con el filtro</translation>
    </message>
    <message>
        <source>The table is empty</source>
        <extracomment>Headline of the SQL card when the table has no rows</extracomment>
        <translation>La tabla está vacía</translation>
    </message>
</context>
<context>
    <name>quon::OpenWithPane</name>
    <message>
        <source>New File Type</source>
        <extracomment>Sidebar title of an Open With rule that has no extension yet</extracomment>
        <translation>Nuevo tipo de archivo</translation>
    </message>
    <message>
        <source>Add a file type</source>
        <extracomment>Tooltip of the button that adds an Open With rule</extracomment>
        <translation>Añadir un tipo de archivo</translation>
    </message>
    <message>
        <source>Remove the selected file type</source>
        <extracomment>Tooltip of the button that removes the selected Open With rule</extracomment>
        <translation>Quitar el tipo de archivo seleccionado</translation>
    </message>
    <message>
        <source>Always</source>
        <extracomment>Sidebar section of the Open With pane: what every text file gets</extracomment>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Sidebar entry of the Open With pane: the text editors</extracomment>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>By extension</source>
        <extracomment>Sidebar section of the Open With pane: the rules by file extension</extracomment>
        <translation>Por extensión</translation>
    </message>
</context>
<context>
    <name>quon::OperationRow</name>
    <message>
        <source>Stop — what was half copied is removed</source>
        <extracomment>Tooltip of the stop button of a running copy or move.</extracomment>
        <translation>Detener: lo copiado a medias se elimina</translation>
    </message>
    <message>
        <source>Starting…</source>
        <extracomment>Current item of an operation before the engine names one.</extracomment>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Tooltip of the button that resumes a paused operation.</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tooltip of the button that pauses a running operation.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <extracomment>Status of an operation that was stopped and is winding down.</extracomment>
        <translation>Deteniendo…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 files</source>
        <extracomment>Files done of the total; %1 and %2 are numbers with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 de %2 archivo</numerusform>
            <numerusform>%1 de %2 archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Files done while the total is not known yet.</extracomment>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 bytes</source>
        <extracomment>Bytes done of the total; %1 and %2 are numbers with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 de %2 byte</numerusform>
            <numerusform>%1 de %2 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>Bytes done while the total is not known yet.</extracomment>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status of a paused operation.</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <extracomment>Transfer rate; %1 is a number with digit grouping.</extracomment>
        <translation>%1 bytes/s</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <extracomment>Time left of an operation that is about to end.</extracomment>
        <translation>quedan unos segundos</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left in seconds.</extracomment>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left in minutes.</extracomment>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>Time left in hours and minutes.</extracomment>
        <translation>quedan unas %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>quon::OperationsWindow</name>
    <message>
        <source>Operations</source>
        <extracomment>Title of the window listing running copies and moves</extracomment>
        <translation>Operaciones</translation>
    </message>
</context>
<context>
    <name>quon::OverwriteSheet</name>
    <message>
        <source>directory</source>
        <extracomment>Overwrite sheet: this side is a directory</extracomment>
        <translation>carpeta</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Size of one side of a name clash; %1 is the size with digit grouping.</extracomment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 bytes, same size</source>
        <extracomment>Size of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1 bytes, mismo tamaño</translation>
    </message>
    <message>
        <source>%1 bytes, larger</source>
        <extracomment>Size of one side of a name clash, larger than the other side&apos;s.</extracomment>
        <translation>%1 bytes, más grande</translation>
    </message>
    <message>
        <source>%1 bytes, smaller</source>
        <extracomment>Size of one side of a name clash, smaller than the other side&apos;s.</extracomment>
        <translation>%1 bytes, más pequeño</translation>
    </message>
    <message>
        <source>%1, same time</source>
        <extracomment>Modification time of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1, misma hora</translation>
    </message>
    <message>
        <source>%1, newer</source>
        <extracomment>Modification time of one side of a name clash, later than the other side&apos;s.</extracomment>
        <translation>%1, más reciente</translation>
    </message>
    <message>
        <source>%1, older</source>
        <extracomment>Modification time of one side of a name clash, earlier than the other side&apos;s.</extracomment>
        <translation>%1, más antiguo</translation>
    </message>
    <message>
        <source>Name conflict</source>
        <extracomment>Window title of the question about a name clash.</extracomment>
        <translation>Conflicto de nombres</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Overwrite sheet: the row of the item being copied or moved.</extracomment>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Overwrite sheet: the row of the item already in the way.</extracomment>
        <translation>Destino</translation>
    </message>
    <message>
        <source>A directory cannot take the place of a file.</source>
        <extracomment>Overwrite sheet: why a folder cannot replace a file.</extracomment>
        <translation>Una carpeta no puede ocupar el lugar de un archivo.</translation>
    </message>
    <message>
        <source>A file cannot take the place of a directory.</source>
        <extracomment>Overwrite sheet: why a file cannot replace a folder.</extracomment>
        <translation>Un archivo no puede ocupar el lugar de una carpeta.</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Overwrite sheet button: leave this item out.</extracomment>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip all</source>
        <extracomment>Overwrite sheet button: leave out this and every later clash.</extracomment>
        <translation>Omitir todos</translation>
    </message>
    <message>
        <source>Overwrite this one?</source>
        <extracomment>Overwrite sheet: the question for this one item.</extracomment>
        <translation>¿Sobrescribir este?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Overwrite sheet button: replace the item in the way.</extracomment>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>And all the rest, without asking:</source>
        <extracomment>Overwrite sheet: introduces the rules for every later clash of the operation.</extracomment>
        <translation>Y todos los demás, sin preguntar:</translation>
    </message>
    <message>
        <source>Overwrite all</source>
        <extracomment>Overwrite sheet button: replace this and every later clash.</extracomment>
        <translation>Sobrescribir todos</translation>
    </message>
    <message>
        <source>Overwrite older</source>
        <extracomment>Overwrite sheet button: replace only older items, here and later.</extracomment>
        <translation>Sobrescribir más antiguos</translation>
    </message>
    <message>
        <source>Only where the source is newer than the file in the way</source>
        <extracomment>Tooltip of the &quot;Overwrite older&quot; button.</extracomment>
        <translation>Solo cuando el origen es más reciente que el archivo existente</translation>
    </message>
    <message>
        <source>If size differs</source>
        <extracomment>Overwrite sheet button: replace only items of another size, here and later.</extracomment>
        <translation>Si el tamaño difiere</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Overwrite sheet button: stop the whole operation.</extracomment>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Stop the whole operation here</source>
        <extracomment>Tooltip of the &quot;Abort&quot; button of the overwrite sheet.</extracomment>
        <translation>Detener aquí toda la operación</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <extracomment>Overwrite sheet heading; %1 is the name of the item in the way.</extracomment>
        <translation>%1 ya existe</translation>
    </message>
    <message>
        <source>%1 is in the way</source>
        <extracomment>Overwrite sheet heading when a file meets a folder; %1 is the name.</extracomment>
        <translation>%1 ya ocupa ese lugar</translation>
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
        <translation>Número de página; escriba uno y pulse Return para ir a ella</translation>
    </message>
</context>
<context>
    <name>quon::PDFPresetDetail</name>
    <message>
        <source>Shown in Compress PDF ▸ on PDFs. Pictures are brought down to the resolution and saved as JPEG; text and drawings are kept. The copy is written beside the original; nothing is ever overwritten.</source>
        <extracomment>Explanation at the top of a PDF preset&apos;s editor</extracomment>
        <translation>Se muestra en Comprimir PDF ▸ sobre los PDF. Las imágenes se reducen a la resolución y se guardan como JPEG; el texto y los dibujos se conservan. La copia se escribe junto al original; nunca se sobrescribe nada.</translation>
    </message>
    <message>
        <source>Keep those that need no resampling</source>
        <extracomment>Checkbox of a PDF preset: JPEG pictures at or below the resolution stay as they are</extracomment>
        <translation>Conservar los que no necesitan remuestreo</translation>
    </message>
    <message>
        <source>Convert to greyscale</source>
        <extracomment>Checkbox of a PDF preset</extracomment>
        <translation>Convertir a escala de grises</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Pictures above it are resampled to it; those below are left at theirs. 72 is soft on a high-resolution screen, 150 is Acrobat&apos;s standard.</source>
        <extracomment>Note under a PDF preset&apos;s resolution</extracomment>
        <translation>Las imágenes por encima se remuestrean a ella; las que están por debajo conservan la suya. 72 se ve borroso en una pantalla de alta resolución; 150 es el estándar de Acrobat.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>JPEGs:</source>
        <extracomment>Row label of a PDF preset&apos;s editor: what happens to JPEG pictures</extracomment>
        <translation>JPEG:</translation>
    </message>
    <message>
        <source>They aren&apos;t compressed again: no further loss, a little less saved.</source>
        <extracomment>Note under a PDF preset&apos;s JPEG checkbox</extracomment>
        <translation>No se vuelven a comprimir: sin más pérdida, algo menos de ahorro.</translation>
    </message>
    <message>
        <source>Colour:</source>
        <extracomment>Row label of a PDF preset&apos;s editor</extracomment>
        <translation>Color:</translation>
    </message>
</context>
<context>
    <name>quon::PDFToolControls</name>
    <message>
        <source>Zoom out</source>
        <extracomment>Preview tool bar: zooms the PDF out; the zoom input follows in parentheses</extracomment>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the PDF in; the zoom input follows in parentheses</extracomment>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>One whole page in the pane, page by page</source>
        <extracomment>Preview tool bar: the PDF fit that shows one whole page at a time.</extracomment>
        <translation>Una página entera en el panel, página a página</translation>
    </message>
    <message>
        <source>The page&apos;s width in the pane, pages scrolling on</source>
        <extracomment>Preview tool bar: the PDF fit that fills the pane&apos;s width.</extracomment>
        <translation>El ancho de la página en el panel, con desplazamiento continuo</translation>
    </message>
    <message>
        <source>Previous page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s previous page.</extracomment>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s next page.</extracomment>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Preview tool bar: after the PDF page field, the number of pages</extracomment>
        <translation>de %1</translation>
    </message>
</context>
<context>
    <name>quon::PanelModel</name>
    <message>
        <source>Searching %1…</source>
        <extracomment>Busy banner of a running file search; %1 is the folder searched.</extracomment>
        <translation>Buscando en %1…</translation>
    </message>
</context>
<context>
    <name>quon::PanelPreview</name>
    <message>
        <source>Only text and hex previews can be edited</source>
        <extracomment>Why the preview can&apos;t be edited: it shows no text.</extracomment>
        <translation>Solo se pueden editar las vistas previas de texto y hexadecimal</translation>
    </message>
    <message>
        <source>Inside an archive the file is a copy and can&apos;t be edited</source>
        <extracomment>Why the preview of a file inside an archive can&apos;t be edited.</extracomment>
        <translation>Dentro de un archivo comprimido el archivo es una copia y no se puede editar</translation>
    </message>
    <message>
        <source>Couldn&apos;t save &quot;%1&quot;: %2</source>
        <extracomment>Alert after a failed save of the preview&apos;s edit; %1 is the file&apos;s name, %2 why.</extracomment>
        <translation>No se pudo guardar «%1»: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read &quot;%1&quot; again: %2</source>
        <extracomment>Alert after the edited file could not be read again; %1 is its name, %2 why.</extracomment>
        <translation>No se pudo volver a leer «%1»: %2</translation>
    </message>
    <message>
        <source>Too large to preview from the host: </source>
        <extracomment>Panel error line for a remote file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>Demasiado grande para la vista previa desde el servidor: </translation>
    </message>
    <message>
        <source>Too large to preview: </source>
        <extracomment>Panel error line for a file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>Demasiado grande para la vista previa: </translation>
    </message>
</context>
<context>
    <name>quon::PathHeader</name>
    <message>
        <source>This panel works as root, through sudo</source>
        <extracomment>Hover text of the badge of a panel that works as the superuser.</extracomment>
        <translation>Este panel trabaja como root, mediante sudo</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Shown for a moment after the panel&apos;s path went to the clipboard.</extracomment>
        <translation>Copiada</translation>
    </message>
    <message>
        <source>Double-click to copy the path</source>
        <extracomment>Hover text of a panel&apos;s path bar.</extracomment>
        <translation>Doble clic para copiar la ruta</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Path bar menu: shows the panel&apos;s folder in the desktop&apos;s file manager.</extracomment>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>quon::PermanentDeleteSheet</name>
    <message>
        <source>CANNOT BE UNDONE</source>
        <extracomment>Badge of the permanent-delete sheet.</extracomment>
        <translation>NO SE PUEDE DESHACER</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the permanent-delete sheet&apos;s list; %1 is the number of items not listed.</extracomment>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the permanent-delete sheet that deletes nothing.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>quon::PlaceChooser</name>
    <message>
        <source>Choose a File or Folder</source>
        <extracomment>Title of the dialog that picks a Quick Access place&apos;s file or folder.</extracomment>
        <translation>Elegir un archivo o una carpeta</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button of the dialog that picks a Quick Access place.</extracomment>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>quon::PreferencesView</name>
    <message>
        <source>General</source>
        <extracomment>Settings pane</extracomment>
        <translation>General</translation>
    </message>
    <message>
        <source>List Font</source>
        <extracomment>Settings pane</extracomment>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>Settings pane</extracomment>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Settings pane</extracomment>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Settings pane</extracomment>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Settings pane</extracomment>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Settings pane</extracomment>
        <translation>Abrir con</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <extracomment>Settings pane</extracomment>
        <translation>Conversión de imágenes</translation>
    </message>
    <message>
        <source>PDF Compression</source>
        <extracomment>Settings pane</extracomment>
        <translation>Compresión de PDF</translation>
    </message>
</context>
<context>
    <name>quon::PresetDetail</name>
    <message>
        <source>Name:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Name suffix:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Sufijo del nombre:</translation>
    </message>
</context>
<context>
    <name>quon::PresetPane</name>
    <message>
        <source>Add a preset</source>
        <extracomment>Tooltip of the button that adds a preset</extracomment>
        <translation>Añadir un preajuste</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <extracomment>Tooltip of the button that removes the selected preset</extracomment>
        <translation>Quitar el preajuste seleccionado</translation>
    </message>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset up in the context menu</extracomment>
        <translation>Antes en el menú</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset down in the context menu</extracomment>
        <translation>Después en el menú</translation>
    </message>
    <message>
        <source>Presets — in menu order</source>
        <extracomment>Heading of a converter&apos;s list of presets</extracomment>
        <translation>Preajustes, en el orden del menú</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button under a converter&apos;s presets that puts the built-in presets back in place of all</extracomment>
        <translation>Restaurar predeterminados</translation>
    </message>
    <message>
        <source>Add a preset with +.</source>
        <extracomment>What a converter&apos;s pane shows beside an empty preset list</extracomment>
        <translation>Añada un preajuste con +.</translation>
    </message>
    <message>
        <source>Pick a preset on the left.</source>
        <extracomment>What a converter&apos;s pane shows while no preset is selected</extracomment>
        <translation>Elija un preajuste a la izquierda.</translation>
    </message>
</context>
<context>
    <name>quon::PreviewDragHandle</name>
    <message>
        <source>Drag the file shown</source>
        <extracomment>Preview tool bar: the icon that drags the previewed file elsewhere</extracomment>
        <translation>Arrastrar el archivo mostrado</translation>
    </message>
</context>
<context>
    <name>quon::PreviewEditor</name>
    <message>
        <source>Files over %1 can&apos;t be edited in the preview.</source>
        <extracomment>Why a file can&apos;t be edited in the preview; %1 is the largest size, like &quot;32.0 MB&quot;.</extracomment>
        <translation>Los archivos de más de %1 no se pueden editar en la vista previa.</translation>
    </message>
    <message>
        <source>Some of the text can&apos;t be written as %1, the file&apos;s encoding.</source>
        <extracomment>Why an edit can&apos;t be saved; %1 is the file&apos;s encoding, &quot;UTF-8&quot; or &quot;Latin-1&quot;.</extracomment>
        <translation>Parte del texto no se puede escribir en %1, la codificación del archivo.</translation>
    </message>
    <message>
        <source>A line of more than %1 characters can&apos;t be edited as text here; HEX can edit it.</source>
        <extracomment>Why a file can&apos;t be edited as text; %1 is the longest line allowed, in characters.</extracomment>
        <translation>Una línea de más de %1 caracteres no se puede editar aquí como texto; HEX puede editarla.</translation>
    </message>
    <message>
        <source>The file no longer reads as UTF-8; HEX can edit it.</source>
        <extracomment>Why an edited file can&apos;t be read again as text.</extracomment>
        <translation>El archivo ya no se lee como UTF-8; HEX puede editarlo.</translation>
    </message>
    <message>
        <source>Only a regular file can be edited in the preview.</source>
        <extracomment>Why an item can&apos;t be edited in the preview: it is a folder, a device or a pipe.</extracomment>
        <translation>Solo se puede editar en la vista previa un archivo normal.</translation>
    </message>
</context>
<context>
    <name>quon::PreviewSearch</name>
    <message>
        <source>No results</source>
        <extracomment>Find bar of the preview</extracomment>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>%1 match</source>
        <extracomment>Find bar: number of matches. %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 coincidencia</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <extracomment>Find bar: number of matches, more than one; %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find bar: the match shown of all of them. %1 is its place, %2 the number of matches.</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>quon::PreviewSearchBar</name>
    <message>
        <source>Match case</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Solo palabras completas</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Previous match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>Coincidencia anterior (%1)</translation>
    </message>
    <message>
        <source>Next match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>Coincidencia siguiente (%1)</translation>
    </message>
    <message>
        <source>Close the find bar (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its key</extracomment>
        <translation>Cerrar la barra de búsqueda (%1)</translation>
    </message>
</context>
<context>
    <name>quon::PreviewToolGroup</name>
    <message>
        <source>Back to the normal view</source>
        <extracomment>Preview tool bar: the hex switch while the hex view shows</extracomment>
        <translation>Volver a la vista normal</translation>
    </message>
    <message>
        <source>Show the bytes as a hex dump</source>
        <extracomment>Preview tool bar: the hex switch while the normal view shows</extracomment>
        <translation>Mostrar los bytes como volcado hexadecimal</translation>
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
        <translation>guardando…</translation>
    </message>
    <message>
        <source>● edited</source>
        <extracomment>Preview tool bar: the edit has unsaved changes</extracomment>
        <translation>● editado</translation>
    </message>
    <message>
        <source>editing</source>
        <extracomment>Preview tool bar: the file is open for editing, nothing changed
----------
Preview tool bar: the SQLite file&apos;s cells can be edited</extracomment>
        <translation>editando</translation>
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
        <translation>solo lectura</translation>
    </message>
    <message>
        <source>page</source>
        <extracomment>Preview tool bar: an HTML file shown as a web page</extracomment>
        <translation>página</translation>
    </message>
    <message>
        <source>Back under the list</source>
        <extracomment>Preview tool bar: the button that puts the preview back under the file list.</extracomment>
        <translation>Volver bajo la lista</translation>
    </message>
    <message>
        <source>Over the whole window, on this file</source>
        <extracomment>Preview tool bar: the button that shows the preview over the whole window.</extracomment>
        <translation>Sobre toda la ventana, en este archivo</translation>
    </message>
    <message>
        <source>In the other panel, following this one&apos;s cursor</source>
        <extracomment>Preview tool bar: the button that shows the preview in the other panel.</extracomment>
        <translation>En el otro panel, siguiendo el cursor de este</translation>
    </message>
    <message>
        <source>Close the preview</source>
        <extracomment>Preview tool bar: the close button; the key follows in parentheses</extracomment>
        <translation>Cerrar la vista previa</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryButton</name>
    <message>
        <source>History</source>
        <extracomment>Button of the SQL workspace that opens the query history.</extracomment>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Every query sent: filters, edits and the SQL editor&apos;s</source>
        <extracomment>Tooltip of the SQL workspace&apos;s History button.</extracomment>
        <translation>Todas las consultas enviadas: filtros, ediciones y las del editor SQL</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryDelegate</name>
    <message>
        <source>Copy this query</source>
        <extracomment>Tooltip of the button on a query history row.</extracomment>
        <translation>Copiar esta consulta</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryPopup</name>
    <message>
        <source>Catalog</source>
        <extracomment>Checkbox of the query history that also lists the navigator&apos;s reads of the schema.</extracomment>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button of the query history that forgets every entry.</extracomment>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Copy All</source>
        <extracomment>Button of the query history that copies the listed statements as one script.</extracomment>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Query History</source>
        <extracomment>Title of the popup that lists every statement sent to a database.</extracomment>
        <translation>Historial de consultas</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder of the query history&apos;s search field.</extracomment>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Also list what the navigator reads: databases, tables, columns</source>
        <extracomment>Tooltip of the query history&apos;s Catalog checkbox.</extracomment>
        <translation>Listar también lo que lee el navegador: bases de datos, tablas, columnas</translation>
    </message>
    <message>
        <source>The listed queries, oldest first, each ending in ;</source>
        <extracomment>Tooltip of the query history&apos;s Copy All button.</extracomment>
        <translation>Las consultas listadas, de la más antigua a la más reciente, cada una terminada en ;</translation>
    </message>
    <message>
        <source>No queries yet.</source>
        <extracomment>Shown in the query history while it holds nothing.</extracomment>
        <translation>Todavía no hay consultas.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <extracomment>Shown in the query history when the search or the Catalog switch hides every entry.</extracomment>
        <translation>Nada coincide.</translation>
    </message>
    <message>
        <source>1 query</source>
        <extracomment>Count of the entries the query history lists, for one.</extracomment>
        <translation>1 consulta</translation>
    </message>
    <message>
        <source>%1 queries</source>
        <extracomment>Count of the entries the query history lists; %1 is a plain number, 0 too.</extracomment>
        <translation>%1 consultas</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <extracomment>Command of a query history row&apos;s menu.</extracomment>
        <translation>Copiar consulta</translation>
    </message>
</context>
<context>
    <name>quon::QuickAccessPlaces</name>
    <message>
        <source>Add Quick Access…</source>
        <extracomment>Path bar menu item: adds the folder the panel shows to the Quick Access places.</extracomment>
        <translation>Añadir a Acceso rápido…</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the path bar&apos;s submenu of the user&apos;s favourite places.</extracomment>
        <translation>Acceso rápido</translation>
    </message>
</context>
<context>
    <name>quon::QuickAccessSheet</name>
    <message>
        <source>Move up</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place up.</extracomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place down.</extracomment>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that removes the selected place.</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add a place</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that adds an empty place.</extracomment>
        <translation>Añadir un lugar</translation>
    </message>
    <message>
        <source>A path can&apos;t be read.</source>
        <extracomment>Shown while a place&apos;s path is not one the program can go to.</extracomment>
        <translation>No se puede leer una ruta.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The Quick Access sheet&apos;s button that stores the list.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the sheet that edits the favourite places.</extracomment>
        <translation>Acceso rápido</translation>
    </message>
    <message>
        <source>Folders and files to go to from the path bar&apos;s right click and from the list&apos;s empty space; a file opens its folder with the cursor on it. A path is local (~ allowed) or an sftp:// URL.</source>
        <extracomment>The explanation at the top of the Quick Access sheet.</extracomment>
        <translation>Carpetas y archivos a los que ir con el clic derecho en la barra de ruta y desde el espacio vacío de la lista; un archivo abre su carpeta con el cursor sobre él. Una ruta es local (se admite ~) o una URL sftp://.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Quick Access sheet&apos;s button that closes it without storing anything.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Placeholder of a Quick Access place&apos;s name field.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>Placeholder of a Quick Access place&apos;s path field.</extracomment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button of a Quick Access place that picks its file or folder.</extracomment>
        <translation>Elegir…</translation>
    </message>
</context>
<context>
    <name>quon::QuonTerminalView</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>quon::RarRequests</name>
    <message>
        <source>rar was not found. Install RARLAB&apos;s rar command-line tool, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>No se encontró rar. Instale la herramienta de línea de órdenes rar de RARLAB o, con Quondeck cerrado, indique su ruta como «rarBinary» en %1.</translation>
    </message>
    <message>
        <source>Compressing to %1</source>
        <extracomment>Operation title; %1 is the new archive&apos;s name.</extracomment>
        <translation>Comprimiendo en %1</translation>
    </message>
</context>
<context>
    <name>quon::RarSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the RAR sheet that picks the archive&apos;s folder in a dialog.</extracomment>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Solid archive</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>Archivo sólido</translation>
    </message>
    <message>
        <source>Add recovery record</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>Añadir registro de recuperación</translation>
    </message>
    <message>
        <source>Compress</source>
        <extracomment>Button of the RAR sheet that makes the archive.</extracomment>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Add to RAR Archive</source>
        <extracomment>Title of the sheet that makes a RAR archive.</extracomment>
        <translation>Añadir a archivo RAR</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the archive name field</extracomment>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>In:</source>
        <extracomment>Label of the RAR archive&apos;s folder field</extracomment>
        <translation>En:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <extracomment>Label of the RAR compression level menu</extracomment>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>One compressed stream for all the files: smaller, slower to update or to extract one file from (-s)</source>
        <extracomment>Help text of the solid archive check box</extracomment>
        <translation>Un único flujo comprimido para todos los archivos: más pequeño, más lento de actualizar o de extraer un solo archivo (-s)</translation>
    </message>
    <message>
        <source>Redundancy rar can repair a damaged archive from (-rr)</source>
        <extracomment>Help text of the recovery record check box</extracomment>
        <translation>Redundancia con la que rar puede reparar un archivo dañado (-rr)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the RAR sheet that closes it without making an archive.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Title of the dialog that picks a RAR archive&apos;s folder.</extracomment>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>quon::RemotePlaces</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner of a panel while it logs in; %1 is the host, such as ann@example.org:2222.</extracomment>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Not a directory on %1: %2</source>
        <extracomment>Failure alert of a connect; %1 is the host, %2 the path that is no folder there.</extracomment>
        <translation>No es una carpeta en %1: %2</translation>
    </message>
    <message>
        <source>An archive is not a directory a terminal can open.</source>
        <extracomment>Failure alert when a terminal is asked for inside an archive.</extracomment>
        <translation>Un archivo comprimido no es una carpeta que un terminal pueda abrir.</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <extracomment>Failure alert; %1 is the terminal application that did not start.</extracomment>
        <translation>No se pudo iniciar %1.</translation>
    </message>
</context>
<context>
    <name>quon::ResultGrid</name>
    <message>
        <source>Copy Value</source>
        <extracomment>Context menu of a SQL result cell: puts the cell&apos;s value on the clipboard.</extracomment>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Copy Rows as TSV</source>
        <extracomment>Context menu of SQL result rows: the column names and the selected rows as tab-separated text.</extracomment>
        <translation>Copiar filas como TSV</translation>
    </message>
    <message>
        <source>Set NULL</source>
        <extracomment>Context menu of an editable SQL result cell: stores NULL in it on the server.</extracomment>
        <translation>Poner NULL</translation>
    </message>
    <message>
        <source>Delete Row…</source>
        <extracomment>Context menu of one selected SQL result row: deletes it on the server, after a question.</extracomment>
        <translation>Eliminar fila…</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Rows…</source>
        <extracomment>Context menu of selected SQL result rows; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>Eliminar %n fila…</numerusform>
            <numerusform>Eliminar %n filas…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this row?</source>
        <extracomment>Question before deleting one SQL result row on the server.</extracomment>
        <translation>¿Eliminar esta fila?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n rows?</source>
        <extracomment>Question before deleting SQL result rows on the server; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>¿Eliminar %n fila?</numerusform>
            <numerusform>¿Eliminar %n filas?</numerusform>
        </translation>
    </message>
    <message>
        <source>DELETE on the server, by primary key. There is no undo.</source>
        <extracomment>Detail of the question before deleting SQL result rows.</extracomment>
        <translation>DELETE en el servidor, por clave primaria. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button that deletes SQL result rows on the server.</extracomment>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>quon::RootToggle</name>
    <message>
        <source>Leave root mode (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>Salir del modo root (%1)</translation>
    </message>
    <message>
        <source>Root mode: work as root in the active panel (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>Modo root: trabajar como root en el panel activo (%1)</translation>
    </message>
</context>
<context>
    <name>quon::RowControls</name>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves a row up in an ordered list</extracomment>
        <translation>Antes en el menú</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves a row down in an ordered list</extracomment>
        <translation>Después en el menú</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the button that removes a row from a list</extracomment>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>quon::RuleDetail</name>
    <message>
        <source>File Type</source>
        <extracomment>Heading of the editor of an Open With rule</extracomment>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Files with one of these extensions get Open With ▸ in their menu: the default app first, then the apps listed here.</source>
        <extracomment>Explanation under the heading of the editor of an Open With rule</extracomment>
        <translation>Los archivos con una de estas extensiones tienen Abrir con ▸ en su menú: primero la aplicación predeterminada y luego las aplicaciones de esta lista.</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of a rule&apos;s extensions</extracomment>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>e.g. jpg, jpeg</source>
        <extracomment>Placeholder of a rule&apos;s extensions</extracomment>
        <translation>p. ej., jpg, jpeg</translation>
    </message>
    <message>
        <source>Apps</source>
        <extracomment>Heading of a rule&apos;s applications</extracomment>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>No apps yet — add one below.</source>
        <extracomment>What a rule&apos;s list of applications shows while it has none</extracomment>
        <translation>Todavía no hay aplicaciones: añada una abajo.</translation>
    </message>
    <message>
        <source>Add App</source>
        <extracomment>Menu button that adds an application to a rule</extracomment>
        <translation>Añadir aplicación</translation>
    </message>
    <message>
        <source>Type at least one extension: until then this file type matches nothing.</source>
        <extracomment>Warning under the extensions of a rule that has none</extracomment>
        <translation>Escriba al menos una extensión: hasta entonces este tipo de archivo no coincide con nada.</translation>
    </message>
    <message>
        <source>Separated by commas or spaces; the dot and capitals don&apos;t matter.</source>
        <extracomment>Hint under the extensions of a rule</extracomment>
        <translation>Separadas por comas o espacios; el punto y las mayúsculas no importan.</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>Under an application of a rule whose desktop file is gone; %1 is its path</extracomment>
        <translation>No encontrada: %1</translation>
    </message>
    <message>
        <source>Apps that open .%1</source>
        <extracomment>Section of the Add App menu; %1 is the rule&apos;s first extension</extracomment>
        <translation>Aplicaciones que abren .%1</translation>
    </message>
    <message>
        <source>Choose Another App…</source>
        <extracomment>Last entry of the Add App menu: opens the application chooser</extracomment>
        <translation>Elegir otra aplicación…</translation>
    </message>
</context>
<context>
    <name>quon::SQLContentView</name>
    <message>
        <source>Read the page again</source>
        <extracomment>Help of the SQL content tab&apos;s reload button</extracomment>
        <translation>Volver a leer la página</translation>
    </message>
    <message>
        <source>Reading…</source>
        <extracomment>Help of the SQL content tab&apos;s spinner while a page is read</extracomment>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>Page cut short to save memory</source>
        <extracomment>Pager note of the SQL content tab: the driver kept fewer rows than a page to bound memory</extracomment>
        <translation>Página recortada para ahorrar memoria</translation>
    </message>
    <message>
        <source>Put the cursor on a table to see its rows — or write SQL in the SQL tab.</source>
        <extracomment>The SQL content tab on a connection or database without a table</extracomment>
        <translation>Ponga el cursor sobre una tabla para ver sus filas, o escriba SQL en la pestaña SQL.</translation>
    </message>
    <message>
        <source>Open a connection on the left.</source>
        <extracomment>The SQL content tab without a connection</extracomment>
        <translation>Abra una conexión a la izquierda.</translation>
    </message>
</context>
<context>
    <name>quon::SQLModel</name>
    <message>
        <source>Connections</source>
        <extracomment>Root of the SQL navigator&apos;s path bar</extracomment>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>1 connection</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 conexión</translation>
    </message>
    <message>
        <source>%1 connections</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 conexiones</translation>
    </message>
    <message>
        <source>1 database</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 base de datos</translation>
    </message>
    <message>
        <source>%1 databases</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 bases de datos</translation>
    </message>
    <message>
        <source>Connecting to %1 (%2)…</source>
        <extracomment>SQL navigator busy line: profile name, then its summary</extracomment>
        <translation>Conectando con %1 (%2)…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>SQL navigator busy line: a database&apos;s name</extracomment>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Reading the databases on %1…</source>
        <extracomment>SQL navigator busy line: a connection&apos;s name</extracomment>
        <translation>Leyendo las bases de datos de %1…</translation>
    </message>
    <message>
        <source>Opened.</source>
        <extracomment>Connection sheet: the SQLite file opened</extracomment>
        <translation>Abierto.</translation>
    </message>
    <message>
        <source>Connected: %1 database(s) visible.</source>
        <extracomment>Connection sheet: the test reached the server</extracomment>
        <translation>Conectado: %1 base(s) de datos visible(s).</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Column header in the SQL navigator, over the databases&apos; details</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>connected</source>
        <extracomment>SQL navigator: a connection that is open</extracomment>
        <translation>conectada</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <extracomment>SQL navigator: the number of tables of a database</extracomment>
        <translation>%1 tablas</translation>
    </message>
    <message>
        <source>database</source>
        <extracomment>SQL navigator: the type of a database line</extracomment>
        <translation>base de datos</translation>
    </message>
    <message>
        <source>view</source>
        <extracomment>SQL navigator: the type of a view</extracomment>
        <translation>vista</translation>
    </message>
    <message>
        <source>table</source>
        <extracomment>SQL navigator: the type of a table</extracomment>
        <translation>tabla</translation>
    </message>
    <message>
        <source>1 table</source>
        <extracomment>SQL navigator status line, its tables part</extracomment>
        <translation>1 tabla</translation>
    </message>
    <message>
        <source>1 view</source>
        <extracomment>SQL navigator status line, its views part</extracomment>
        <translation>1 vista</translation>
    </message>
    <message>
        <source>%1 views</source>
        <extracomment>SQL navigator status line, its views part; %1 is a number above 1.</extracomment>
        <translation>%1 vistas</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>SQL navigator status line: %1 the tables part (&quot;2 tables&quot;), %2 the views part (&quot;1 view&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keyring is locked, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save met a locked keyring whose unlock was refused</extracomment>
        <translation>El depósito de claves está bloqueado, así que no se pudo guardar la contraseña. No se guardó nada.</translation>
    </message>
    <message>
        <source>No keyring answered on this computer, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save found no keyring (Secret Service) on this computer</extracomment>
        <translation>Ningún depósito de claves respondió en este equipo, así que no se pudo guardar la contraseña. No se guardó nada.</translation>
    </message>
</context>
<context>
    <name>quon::SQLNavigatorView</name>
    <message>
        <source>No connections yet</source>
        <extracomment>The SQL navigator with no saved connections</extracomment>
        <translation>Todavía no hay conexiones</translation>
    </message>
</context>
<context>
    <name>quon::SQLWorkspace</name>
    <message>
        <source>No connection</source>
        <extracomment>Title of the SQL workspace while the navigator stands on no connection</extracomment>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>SQL content pager: the rows on show out of the table&apos;s count</extracomment>
        <translation>%1–%2 de %3</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner of the SQL content tab while it reads a page of the table</extracomment>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Filtering %1: WHERE %2</source>
        <extracomment>Busy banner of the SQL content tab while it reads the rows that match the filter</extracomment>
        <translation>Filtrando %1: WHERE %2</translation>
    </message>
</context>
<context>
    <name>quon::SQLWorkspaceView</name>
    <message>
        <source>Content</source>
        <extracomment>SQL workspace tab: the table&apos;s rows</extracomment>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>The table&apos;s rows, a page at a time</source>
        <extracomment>Help of the SQL workspace&apos;s Content tab</extracomment>
        <translation>Las filas de la tabla, página a página</translation>
    </message>
</context>
<context>
    <name>quon::SQLitePreview</name>
    <message>
        <source>The cell could not be written</source>
        <extracomment>Alert after a database cell&apos;s edit failed; SQLite&apos;s reason follows.</extracomment>
        <translation>No se pudo escribir la celda</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <extracomment>Context menu of a database cell: puts the cell&apos;s value on the clipboard.</extracomment>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Set to NULL</source>
        <extracomment>Context menu of a database cell in edit mode: stores NULL in the cell.</extracomment>
        <translation>Poner a NULL</translation>
    </message>
</context>
<context>
    <name>quon::SQLiteTablesModel</name>
    <message>
        <source>%1 (view)</source>
        <extracomment>A view&apos;s entry in a database&apos;s list of tables; %1 is its name.</extracomment>
        <translation>%1 (vista)</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Title of the names&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Title of the row counts&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>Filas</translation>
    </message>
</context>
<context>
    <name>quon::SearchField</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the preview&apos;s find field</extracomment>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>quon::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings window</extracomment>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>quon::StatusLine</name>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Status line: the number of files in the listing.</extracomment>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs</source>
        <extracomment>Status line: the number of folders in the listing.</extracomment>
        <translation>
            <numerusform>%1 carpeta</numerusform>
            <numerusform>%1 carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>Status line: the bytes of the listing&apos;s files.</extracomment>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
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
            <numerusform>Selección: %1  (%2 byte%3)</numerusform>
            <numerusform>Selección: %1  (%2 bytes%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs not sized</source>
        <extracomment>Status line: folders among the selection whose size is not known.</extracomment>
        <translation>
            <numerusform>%1 carpeta sin tamaño</numerusform>
            <numerusform>%1 carpetas sin tamaño</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1  (%2 bytes%3 + %4)</source>
        <extracomment>Status line: what is selected; %1 the count, %2 the bytes, %3 &quot;, &quot; and a short size or empty, %4 the folders without a size.</extracomment>
        <translation>
            <numerusform>Selección: %1  (%2 byte%3 + %4)</numerusform>
            <numerusform>Selección: %1  (%2 bytes%3 + %4)</numerusform>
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
        <translation>copia de archivo comprimido, solo lectura</translation>
    </message>
    <message>
        <source>archive: copy out or delete</source>
        <extracomment>Status line of a panel inside an archive, whose entries can be copied out or deleted but not added.</extracomment>
        <translation>archivo comprimido: copiar fuera o eliminar</translation>
    </message>
    <message numerus="yes">
        <source>Free: %1 bytes%2</source>
        <extracomment>Status line: free space of the volume; %1 the bytes, %2 a short size like &quot; (1.2 GB)&quot; or empty.</extracomment>
        <translation>
            <numerusform>Libre: %1 byte%2</numerusform>
            <numerusform>Libre: %1 bytes%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Free: %1</source>
        <extracomment>Status line: free space of the volume where the exact bytes do not fit; %1 a short size like &quot;54.0 GB&quot;.</extracomment>
        <translation>Libre: %1</translation>
    </message>
</context>
<context>
    <name>quon::TabButton</name>
    <message>
        <source>This tab is waiting for an answer</source>
        <extracomment>Tooltip of the orange dot on a tab</extracomment>
        <translation>Esta pestaña espera una respuesta</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Tooltip of a tab&apos;s close mark
----------
Context menu item of a tab</extracomment>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <extracomment>Context menu item of a tab</extracomment>
        <translation>Cerrar las demás pestañas</translation>
    </message>
</context>
<context>
    <name>quon::TabDiff</name>
    <message>
        <source>Nothing to diff in %1.</source>
        <extracomment>A comparison refused: %1 is a place that shows nothing to compare.</extracomment>
        <translation>Nada que comparar en %1.</translation>
    </message>
</context>
<context>
    <name>quon::TabGit</name>
    <message>
        <source>The panel has left the repository; nothing was committed.</source>
        <extracomment>The commit sheet was answered after its panel went to another folder.</extracomment>
        <translation>El panel ha salido del repositorio; no se hizo ningún commit.</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>A commit refused because the repository is not trusted (any more).</extracomment>
        <translation>Pull, commit y push están desactivados hasta que confíe en este repositorio</translation>
    </message>
</context>
<context>
    <name>quon::TabStrip</name>
    <message>
        <source>More tabs</source>
        <extracomment>Tooltip of the chevron that lists the tabs the strip has no room for</extracomment>
        <translation>Más pestañas</translation>
    </message>
</context>
<context>
    <name>quon::TabsModel</name>
    <message>
        <source>%1 is running in it.</source>
        <extracomment>What closing a terminal tab would end; %1 is the running program&apos;s name.</extracomment>
        <translation>%1 se está ejecutando en ella.</translation>
    </message>
    <message>
        <source>Close the tab “%1”?</source>
        <extracomment>Title of the question before closing a tab in which work runs; %1 is the tab&apos;s title.</extracomment>
        <translation>¿Cerrar la pestaña «%1»?</translation>
    </message>
    <message>
        <source>%1 Closing the tab ends it.</source>
        <extracomment>Message of that question; %1 says what runs.</extracomment>
        <translation>%1 Cerrar la pestaña lo termina.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One line of the question before closing the other tabs: a tab&apos;s title and what runs in it.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Close the other tab?</source>
        <extracomment>Title of the question before closing the one other tab while work runs in it.</extracomment>
        <translation>¿Cerrar la otra pestaña?</translation>
    </message>
    <message>
        <source>Close the %1 other tabs?</source>
        <extracomment>Title of the question before closing the other tabs; %1 is their number.</extracomment>
        <translation>¿Cerrar las otras %1 pestañas?</translation>
    </message>
    <message>
        <source>Closing the tabs ends it.</source>
        <extracomment>Last line of the question before closing the other tabs.</extracomment>
        <translation>Cerrar las pestañas lo termina.</translation>
    </message>
    <message>
        <source>%1 is running in the terminal tab “%2”.</source>
        <extracomment>Why the program cannot quit yet; %1 is a program, %2 the title of its terminal tab.</extracomment>
        <translation>%1 se está ejecutando en la pestaña de terminal «%2».</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>The title of a terminal tab that has no pane.</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>A copy, move or delete is still running.</source>
        <extracomment>Why the program cannot quit yet.</extracomment>
        <translation>Todavía hay una copia, un movimiento o una eliminación en curso.</translation>
    </message>
    <message>
        <source>%1 copies, moves or deletes are still running.</source>
        <extracomment>Why the program cannot quit yet; %1 is a number above one.</extracomment>
        <translation>Todavía hay %1 copias, movimientos o eliminaciones en curso.</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t close yet</source>
        <extracomment>Title of the alert that lists what keeps the program from quitting.</extracomment>
        <translation>Quondeck todavía no puede cerrarse</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>Open a tab of this kind on the same places as this one</source>
        <extracomment>Detail of the palette&apos;s &quot;New tab&quot; command.</extracomment>
        <translation>Abrir una pestaña de este tipo en las mismas ubicaciones que esta</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Ir a una pestaña de archivos</translation>
    </message>
    <message>
        <source>The next Files tab, or a new one when there is none</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Files tab&quot; command.</extracomment>
        <translation>La siguiente pestaña de archivos, o una nueva si no hay ninguna</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Ir a una pestaña de terminal</translation>
    </message>
    <message>
        <source>The next Terminal tab, or a new one where this tab is</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Terminal tab&quot; command.</extracomment>
        <translation>La siguiente pestaña de terminal, o una nueva donde está esta pestaña</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>Close this tab; the last one closes the window</source>
        <extracomment>Detail of the palette&apos;s &quot;Close tab&quot; command.</extracomment>
        <translation>Cerrar esta pestaña; la última cierra la ventana</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Pestaña siguiente</translation>
    </message>
    <message>
        <source>Go to the tab on the right</source>
        <extracomment>Detail of the palette&apos;s &quot;Next tab&quot; command.</extracomment>
        <translation>Ir a la pestaña de la derecha</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Pestaña anterior</translation>
    </message>
    <message>
        <source>Go to the tab on the left</source>
        <extracomment>Detail of the palette&apos;s &quot;Previous tab&quot; command.</extracomment>
        <translation>Ir a la pestaña de la izquierda</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended; %1 is its exit code, %2 the key that closes the tab.</extracomment>
        <translation>El proceso terminó con el código %1 — %2 cierra la pestaña</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended without an exit code; %1 is the key that closes the tab.</extracomment>
        <translation>El proceso terminó — %1 cierra la pestaña</translation>
    </message>
</context>
<context>
    <name>quon::TerminalPanes</name>
    <message>
        <source>Close the pane “%1”?</source>
        <extracomment>Title of the question before closing a terminal pane in which a program runs; %1 is the pane&apos;s title.</extracomment>
        <translation>¿Cerrar el panel «%1»?</translation>
    </message>
    <message>
        <source>%1 is running in it. Closing the pane ends it.</source>
        <extracomment>Message of that question; %1 is the running program&apos;s name.</extracomment>
        <translation>%1 se está ejecutando en él. Cerrar el panel lo termina.</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended; %1 is its exit code, %2 the key that closes the pane.</extracomment>
        <translation>El proceso terminó con el código %1 — %2 cierra el panel</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended without an exit code; %1 is the key that closes the pane.</extracomment>
        <translation>El proceso terminó — %1 cierra el panel</translation>
    </message>
    <message>
        <source>Split Left and Right</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Dividir en izquierda y derecha</translation>
    </message>
    <message>
        <source>Split Top and Bottom</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Dividir en arriba y abajo</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Cerrar panel</translation>
    </message>
</context>
<context>
    <name>quon::TextEditorsDetail</name>
    <message>
        <source>Add App…</source>
        <extracomment>Button that adds an application to the text editors</extracomment>
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>Add Terminal Command</source>
        <extracomment>Button that adds a terminal command to the text editors</extracomment>
        <translation>Añadir orden de terminal</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the program&apos;s own list of text editors</extracomment>
        <translation>Restaurar predeterminados</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Heading of the editor of the text editors</extracomment>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>Every text file gets these editors in Open With ▸, after the default app and any apps its extension adds. Which files count as text is set in the Text Files tab.</source>
        <extracomment>Explanation under the heading of the editor of the text editors</extracomment>
        <translation>Todos los archivos de texto tienen estos editores en Abrir con ▸, tras la aplicación predeterminada y las que añada su extensión. Qué archivos cuentan como texto se indica en la pestaña Archivos de texto.</translation>
    </message>
    <message>
        <source>Editors</source>
        <extracomment>Heading of the list of text editors</extracomment>
        <translation>Editores</translation>
    </message>
    <message>
        <source>No editors.</source>
        <extracomment>What the list of text editors shows while it has none</extracomment>
        <translation>No hay editores.</translation>
    </message>
    <message>
        <source>Apps and terminal commands</source>
        <extracomment>Heading of the explanation of the two kinds of text editors</extracomment>
        <translation>Aplicaciones y órdenes de terminal</translation>
    </message>
    <message>
        <source>An app gets the files — copies, for files on a host or in an archive. A terminal command (vim, nvim -p, micro, hx) opens in a terminal tab with the files after it; for a host&apos;s files it runs on the host over ssh, and in root mode through sudoedit.</source>
        <extracomment>Explanation of the two kinds of text editors</extracomment>
        <translation>Una aplicación recibe los archivos (copias, si están en un servidor o en un archivo comprimido). Una orden de terminal (vim, nvim -p, micro, hx) se abre en una pestaña de terminal con los archivos detrás; para los archivos de un servidor se ejecuta en él por ssh, y en modo root mediante sudoedit.</translation>
    </message>
    <message>
        <source>No app chosen</source>
        <extracomment>An application editor&apos;s line while it names no application</extracomment>
        <translation>Ninguna aplicación elegida</translation>
    </message>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a text editor&apos;s name</extracomment>
        <translation>Nombre en el menú</translation>
    </message>
    <message>
        <source>Command:</source>
        <extracomment>Label before a terminal editor&apos;s command</extracomment>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>e.g. vim</source>
        <extracomment>Placeholder of a terminal editor&apos;s command</extracomment>
        <translation>p. ej., vim</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Link that picks another application for a text editor</extracomment>
        <translation>Cambiar…</translation>
    </message>
</context>
<context>
    <name>quon::TextFilesPane</name>
    <message>
        <source>Extension</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Grammar</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>Gramática</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button that adds the typed extensions</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the built-in extensions and grammars</extracomment>
        <translation>Restaurar predeterminados</translation>
    </message>
    <message>
        <source>Add extensions: url, nfo, .cfg …</source>
        <extracomment>Placeholder of the field that adds extensions shown as text</extracomment>
        <translation>Añadir extensiones: url, nfo, .cfg …</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <extracomment>Heading of the Text Files pane</extracomment>
        <translation>Se muestran como texto</translation>
    </message>
    <message>
        <source>F3 shows these as text whatever the system calls them, coloured with the grammar chosen here. Source code and files the system knows as text are shown as text anyway.</source>
        <extracomment>Help text of the Text Files pane</extracomment>
        <translation>F3 los muestra como texto, los llame como los llame el sistema, coloreados con la gramática elegida aquí. El código fuente y los archivos que el sistema reconoce como texto se muestran como texto de todos modos.</translation>
    </message>
    <message>
        <source>The grammar that colours .%1</source>
        <extracomment>Tooltip of an extension&apos;s grammar button; %1 is the extension</extracomment>
        <translation>La gramática que colorea .%1</translation>
    </message>
    <message>
        <source>Stop forcing .%1 as text</source>
        <extracomment>Tooltip of an extension&apos;s remove button; %1 is the extension</extracomment>
        <translation>Dejar de forzar .%1 como texto</translation>
    </message>
</context>
<context>
    <name>quon::TextToolControls</name>
    <message>
        <source>Line numbers</source>
        <extracomment>Preview tool bar: shows or hides the line numbers</extracomment>
        <translation>Números de línea</translation>
    </message>
    <message>
        <source>Don&apos;t wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines wrap.</extracomment>
        <translation>No ajustar las líneas largas</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines don&apos;t wrap.</extracomment>
        <translation>Ajustar las líneas largas</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <extracomment>Preview tool bar: the find button while the find bar shows.</extracomment>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <extracomment>Preview tool bar: the find button; the key follows in parentheses.</extracomment>
        <translation>Buscar en el texto</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>Texto más pequeño</translation>
    </message>
    <message>
        <source>Larger text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>Texto más grande</translation>
    </message>
    <message>
        <source>Text size of the list</source>
        <extracomment>Preview tool bar: back to the text size of the file lists</extracomment>
        <translation>Tamaño del texto de la lista</translation>
    </message>
    <message>
        <source>Back to the text</source>
        <extracomment>Preview tool bar: the switch back from the tree to the text.</extracomment>
        <translation>Volver al texto</translation>
    </message>
    <message>
        <source>Show the data as a tree</source>
        <extracomment>Preview tool bar: the switch from the text to a tree of the data.</extracomment>
        <translation>Mostrar los datos como árbol</translation>
    </message>
    <message>
        <source>Back to the HTML source</source>
        <extracomment>Preview tool bar: the switch back from the drawn page to its HTML.</extracomment>
        <translation>Volver al código HTML</translation>
    </message>
    <message>
        <source>Show the page as a browser draws it</source>
        <extracomment>Preview tool bar: the switch from the HTML source to the drawn page.</extracomment>
        <translation>Mostrar la página como la dibuja un navegador</translation>
    </message>
</context>
<context>
    <name>quon::ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>Cambiar al tema claro</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>Cambiar al tema oscuro</translation>
    </message>
</context>
<context>
    <name>quon::ThumbnailSizeBar</name>
    <message>
        <source>Thumbnail size (Ctrl+ / Ctrl−, Ctrl + scroll)</source>
        <extracomment>The thumbnail size slider; Ctrl is the key held</extracomment>
        <translation>Tamaño de las miniaturas (Ctrl+ / Ctrl−, Ctrl + desplazamiento)</translation>
    </message>
</context>
<context>
    <name>quon::ToolLocation</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>Se encuentra automáticamente</translation>
    </message>
    <message>
        <source>Using %1</source>
        <extracomment>Status under a converter&apos;s path; %1 is the path of the tool that runs</extracomment>
        <translation>Usando %1</translation>
    </message>
</context>
<context>
    <name>quon::ToolPathField</name>
    <message>
        <source>Choose…</source>
        <extracomment>Button that opens a file chooser for a tool&apos;s path</extracomment>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>Tooltip of a tool path&apos;s status when a program is there</extracomment>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>Nothing executable at this path</source>
        <extracomment>Tooltip of a tool path&apos;s status when no program is there</extracomment>
        <translation>No hay nada ejecutable en esta ruta</translation>
    </message>
</context>
<context>
    <name>quon::ToolWindow</name>
    <message>
        <source>Close (Esc)</source>
        <extracomment>Tooltip of a tool window&apos;s close button.</extracomment>
        <translation>Cerrar (Esc)</translation>
    </message>
</context>
<context>
    <name>quon::TransferSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the copy or move sheet that picks the destination folder in a dialog.</extracomment>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>Label above the destination of a copy or move</extracomment>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to rename in place):</source>
        <extracomment>Label above the destination of a move of one item.</extracomment>
        <translation>Destino (edite el nombre para renombrar, o escriba solo un nombre para renombrar aquí mismo):</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to duplicate in place):</source>
        <extracomment>Label above the destination of a copy of one item.</extracomment>
        <translation>Destino (edite el nombre para renombrar, o escriba solo un nombre para duplicar aquí mismo):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the copy or move sheet that closes it without transferring.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Button of the folder dialog opened from the copy or move sheet.</extracomment>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>quon::UpdatesSection</name>
    <message>
        <source>Check for updates at startup</source>
        <extracomment>Check box in the General settings pane; takes effect at the next start</extracomment>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
</context>
<context>
    <name>quon::VolumeEjection</name>
    <message>
        <source>Could not eject %1</source>
        <extracomment>Alert text; %1 is one line per volume: its name in quotation marks, a colon and the reason.</extracomment>
        <translation>No se pudo expulsar %1</translation>
    </message>
</context>
<context>
    <name>quon::WaitingPill</name>
    <message>
        <source>Press the keys…</source>
        <extracomment>Shown in the keyboard settings while a key is being recorded</extracomment>
        <translation>Pulse las teclas…</translation>
    </message>
</context>
</TS>
