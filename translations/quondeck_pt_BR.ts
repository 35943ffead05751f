<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutFacts</name>
    <message>
        <source>Quondeck contacts its website only to check for updates: at startup, unless turned off in Settings › General, and when you choose Check for Updates…. %1 It sends no identifier, no file names, nothing about what you do in the app.</source>
        <extracomment>The About window&apos;s privacy statement; %1 is the settings&apos; note on what the check sends.</extracomment>
        <translation>O Quondeck contata seu site apenas para procurar atualizações: ao iniciar, a menos que isso esteja desativado em Configurações › Geral, e quando você escolhe Procurar atualizações…. %1 Ele não envia nenhum identificador, nenhum nome de arquivo, nada sobre o que você faz no aplicativo.</translation>
    </message>
    <message>
        <source>Quondeck contacts no server: this build has no update check, and the app sends nothing about you, your files or what you do in it.</source>
        <extracomment>The About window&apos;s privacy statement in a build without the update check.</extracomment>
        <translation>O Quondeck não contata nenhum servidor: esta compilação não procura atualizações, e o aplicativo não envia nada sobre você, seus arquivos ou o que você faz nele.</translation>
    </message>
    <message>
        <source>Includes third-party software: see Acknowledgements… below.</source>
        <extracomment>The About window&apos;s first section.</extracomment>
        <translation>Inclui software de terceiros: veja Agradecimentos… abaixo.</translation>
    </message>
    <message>
        <source>No warranty.</source>
        <extracomment>Heading of the About window&apos;s warranty section; the full stops are not shown.</extracomment>
        <translation>Sem garantia.</translation>
    </message>
    <message>
        <source>Quondeck is provided “as is”, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall the author be liable for any claim, damages — loss of data included — or other liability, whether in an action of contract, tort or otherwise, arising from, out of or in connection with the software or its use. You use it at your own risk.</source>
        <extracomment>The About window&apos;s warranty section.</extracomment>
        <translation>O Quondeck é fornecido “no estado em que se encontra”, sem garantia de qualquer tipo, expressa ou implícita, incluindo, mas não se limitando às garantias de comercialização, adequação a um propósito específico e não violação. Em nenhum caso o autor será responsável por qualquer reclamação, danos — incluindo perda de dados — ou outra responsabilidade, seja em ação contratual, ilícito civil ou outra, decorrente de, fora de ou em conexão com o software ou seu uso. Você o usa por sua conta e risco.</translation>
    </message>
    <message>
        <source>Privacy.</source>
        <extracomment>Heading of the About window&apos;s privacy section; the full stops are not shown.</extracomment>
        <translation>Privacidade.</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner while a host is being reached; %1 is the host.</extracomment>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner while a folder is read; %1 is the folder&apos;s name.</extracomment>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>Reading %1 on %2…</source>
        <extracomment>Busy banner while a remote folder is read; %1 is the folder&apos;s name, %2 the host.</extracomment>
        <translation>Lendo %1 em %2…</translation>
    </message>
    <message>
        <source>Extracting %1…</source>
        <extracomment>Busy banner while an archive member is unpacked for the preview; %1 is its name.</extracomment>
        <translation>Extraindo %1…</translation>
    </message>
    <message>
        <source>Downloading %1 from %2…</source>
        <extracomment>Busy banner while a remote file is fetched for the preview; %1 is its name, %2 the host.</extracomment>
        <translation>Baixando %1 de %2…</translation>
    </message>
</context>
<context>
    <name>ActivityBanner</name>
    <message>
        <source>Stop</source>
        <extracomment>Button of the busy banner that stops the work it shows.</extracomment>
        <translation>Parar</translation>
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
        <translation>Nova aba de arquivos</translation>
    </message>
    <message>
        <source>New SQL Tab</source>
        <extracomment>Menu item that opens a new tab with the SQL client</extracomment>
        <translation>Nova aba SQL</translation>
    </message>
    <message>
        <source>New Terminal Tab</source>
        <extracomment>Menu item that opens a new tab with a terminal</extracomment>
        <translation>Nova aba de terminal</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>Menu item that shows the next Files tab, or opens one</extracomment>
        <translation>Ir para uma aba de arquivos</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>Menu item that shows the next SQL tab, or opens one</extracomment>
        <translation>Ir para uma aba SQL</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>Menu item that shows the next Terminal tab, or opens one</extracomment>
        <translation>Ir para uma aba de terminal</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>A kind of tab</extracomment>
        <translation>Arquivos</translation>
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
        <translation>Seguir o sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme setting</extracomment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme setting</extracomment>
        <translation>Escuro</translation>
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
        <translation>Preto</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>Colour preset</extracomment>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Left List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Lista esquerda</translation>
    </message>
    <message>
        <source>Right List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Lista direita</translation>
    </message>
    <message>
        <source>Left Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Visualização esquerda</translation>
    </message>
    <message>
        <source>Right Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Visualização direita</translation>
    </message>
    <message>
        <source>Databases and Tables</source>
        <extracomment>Settings › Colours: the SQL tab&apos;s navigator</extracomment>
        <translation>Bancos de dados e tabelas</translation>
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
        <translation>Marinho</translation>
    </message>
    <message>
        <source>Graphite</source>
        <extracomment>Colour preset</extracomment>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>Wine</source>
        <extracomment>Colour preset</extracomment>
        <translation>Vinho</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>Colour preset</extracomment>
        <translation>Floresta</translation>
    </message>
    <message>
        <source>Plum</source>
        <extracomment>Colour preset</extracomment>
        <translation>Ameixa</translation>
    </message>
    <message>
        <source>Sand</source>
        <extracomment>Colour preset</extracomment>
        <translation>Areia</translation>
    </message>
    <message>
        <source>Mint</source>
        <extracomment>Colour preset</extracomment>
        <translation>Menta</translation>
    </message>
    <message>
        <source>Sky</source>
        <extracomment>Colour preset</extracomment>
        <translation>Céu</translation>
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
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Not in the archive: %1</source>
        <extracomment>%1 is a path inside an archive.</extracomment>
        <translation>Não está no arquivo compactado: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <extracomment>An archive could not be read. %1 is the archive&apos;s file name, %2 the reason.</extracomment>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” would be written through the link “%2”, outside the destination folder. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 a symbolic link inside the destination folder.</extracomment>
        <translation>Extração interrompida: “%1” seria gravado através do link “%2”, fora da pasta de destino. O arquivo compactado pode ter sido feito para isso.</translation>
    </message>
    <message>
        <source>Files from an archive aren’t extracted to “%1”. For safety, Quondeck extracts only into folders inside your home folder, and never into %2. Extract them into a folder in your home first, then copy them from there.</source>
        <extracomment>%1 is the refused destination folder; %2 lists the folders of the home that are refused always, as &quot;~/.ssh, ~/.gnupg and ~/.config/autostart&quot;.</extracomment>
        <translation>Arquivos de um arquivo compactado não são extraídos para “%1”. Por segurança, o Quondeck extrai apenas para pastas dentro da sua pasta pessoal, e nunca para %2. Extraia-os primeiro para uma pasta na sua pasta pessoal e depois copie-os de lá.</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” is a hard link to “%2”, which this extraction did not write. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 the path its hard link names.</extracomment>
        <translation>Extração interrompida: “%1” é um link físico para “%2”, que esta extração não gravou. O arquivo compactado pode ter sido feito para isso.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <extracomment>Reason an archive could not be opened.</extracomment>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>damaged archive</source>
        <extracomment>Reason an archive could not be read.</extracomment>
        <translation>arquivo compactado danificado</translation>
    </message>
    <message>
        <source>an entry holds more data than its header declares</source>
        <extracomment>Reason an archive could not be read: an entry holds more data than its header says.</extracomment>
        <translation>uma entrada contém mais dados do que seu cabeçalho declara</translation>
    </message>
</context>
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>it is inside “%1”, which was not extracted</source>
        <extracomment>Why an archive entry was not extracted; %1 is the folder above it inside the archive.</extracomment>
        <translation>está dentro de “%1”, que não foi extraído</translation>
    </message>
    <message>
        <source>sockets are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>sockets não são extraídos</translation>
    </message>
    <message>
        <source>devices are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>dispositivos não são extraídos</translation>
    </message>
    <message>
        <source>a file or link of that name is in the way</source>
        <extracomment>Why an archive folder was not extracted.</extracomment>
        <translation>um arquivo ou link com esse nome está no caminho</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>uma pasta com esse nome está no caminho</translation>
    </message>
</context>
<context>
    <name>CertificateQuestion</name>
    <message>
        <source>The certificate of %1 could not be verified</source>
        <extracomment>Title of the question whether to trust a server certificate the check refused; %1 is the host</extracomment>
        <translation>O certificado de %1 não pôde ser verificado</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The names of a server certificate when it carries none</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Fingerprint (SHA-256):
%1

Names: %2

Trust it only when you know it is the server&apos;s own certificate, for example when its administrator gave you the same fingerprint. “%3” then accepts this certificate and no other; nothing has been sent yet.</source>
        <extracomment>Message of the question whether to trust a server certificate; %1 its SHA-256 fingerprint, %2 the names it is valid for, %3 the saved connection&apos;s name</extracomment>
        <translation>Impressão digital (SHA-256):
%1

Nomes: %2

Confie nele somente quando souber que é o próprio certificado do servidor, por exemplo, quando o administrador lhe passou a mesma impressão digital. “%3” então aceitará este certificado e nenhum outro; nada foi enviado ainda.</translation>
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
        <translation>Fechar</translation>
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
        <translation>%1: fundo %2, texto %3</translation>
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
        <translation>Não encontrado. Instale-o com apt install imagemagick ou defina o caminho acima.</translation>
    </message>
    <message>
        <source>Ghostscript:</source>
        <extracomment>Label of Ghostscript&apos;s path in the PDF Compression settings</extracomment>
        <translation>Ghostscript:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Status under Ghostscript&apos;s path when no tool is found; &quot;apt install ghostscript&quot; is a command</extracomment>
        <translation>Não encontrado. Instale-o com apt install ghostscript ou defina o caminho acima.</translation>
    </message>
</context>
<context>
    <name>ConverterPresets</name>
    <message>
        <source>New Preset</source>
        <extracomment>Name of a preset the add button has just made</extracomment>
        <translation>Nova predefinição</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy Path</source>
        <extracomment>Context menu item: the chosen items&apos; paths go to the clipboard</extracomment>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <extracomment>Context menu item: the chosen items&apos; names go to the clipboard</extracomment>
        <translation>Copiar nome do arquivo</translation>
    </message>
    <message>
        <source>Copy File Size</source>
        <extracomment>Context menu item: the chosen items&apos; sizes in bytes go to the clipboard</extracomment>
        <translation>Copiar tamanho do arquivo</translation>
    </message>
    <message>
        <source>Copy File Modification Date</source>
        <extracomment>Context menu item: the chosen items&apos; modification dates go to the clipboard</extracomment>
        <translation>Copiar data de modificação</translation>
    </message>
</context>
<context>
    <name>DataTree</name>
    <message>
        <source>… (nested deeper than 200 levels)</source>
        <extracomment>A data tree row standing for what is nested too deep to show.</extracomment>
        <translation>… (aninhado a mais de 200 níveis)</translation>
    </message>
    <message>
        <source>… (the rest is not shown: the file is too large)</source>
        <extracomment>A data tree row ending a list that is cut short because the file is too large to show whole.</extracomment>
        <translation>… (o restante não é mostrado: o arquivo é grande demais)</translation>
    </message>
</context>
<context>
    <name>EditAlerts</name>
    <message>
        <source>&quot;%1&quot; was changed by someone else.</source>
        <extracomment>Question when the edited file changed on disk; %1 is the file&apos;s name.</extracomment>
        <translation>&quot;%1&quot; foi alterado por outra pessoa.</translation>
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
        <translation>Salvar mesmo assim</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button of the question about a file changed on disk: drop the edit and read the file.</extracomment>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <extracomment>Question before unsaved changes in the preview are left; %1 is the file&apos;s name.</extracomment>
        <translation>Salvar as alterações em &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The preview has changes that aren&apos;t saved. Without saving they are lost.</source>
        <extracomment>Informative text of that question.</extracomment>
        <translation>A visualização tem alterações não salvas. Sem salvar, elas serão perdidas.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of the question about unsaved changes.</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <extracomment>Button of the question about unsaved changes: the changes are dropped.</extracomment>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>It changed since the preview read it. Saving now replaces those changes with yours; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question when the edited file changed on disk.</extracomment>
        <translation>Ele mudou desde que a visualização o leu. Salvar agora substitui essas alterações pelas suas; recarregar descarta as suas e mostra o arquivo como está.</translation>
    </message>
    <message>
        <source>It could not be checked for changes since the preview read it. Saving now may replace changes made by someone else; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question before saving a file on a host whose version could not be read.</extracomment>
        <translation>Não foi possível verificar se ele mudou desde que a visualização o leu. Salvar agora pode substituir alterações feitas por outra pessoa; recarregar descarta as suas e mostra o arquivo como está.</translation>
    </message>
</context>
<context>
    <name>EditorEditing</name>
    <message>
        <source>New Editor</source>
        <extracomment>The name of a terminal command just added to the text editors</extracomment>
        <translation>Novo editor</translation>
    </message>
</context>
<context>
    <name>EntryCounts</name>
    <message>
        <source>1 file</source>
        <extracomment>Part of a sheet&apos;s headline: one file.</extracomment>
        <translation>1 arquivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>Part of a sheet&apos;s headline: the number of files.</extracomment>
        <translation>%1 arquivos</translation>
    </message>
    <message>
        <source>1 directory</source>
        <extracomment>Part of a sheet&apos;s headline: one folder.</extracomment>
        <translation>1 pasta</translation>
    </message>
    <message>
        <source>%1 directories</source>
        <extracomment>Part of a sheet&apos;s headline: the number of folders.</extracomment>
        <translation>%1 pastas</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Quondeck can&apos;t rewrite %1 archives, so it can&apos;t delete inside them.</source>
        <extracomment>%1 is an archive format&apos;s name, such as ZIP or RAR.</extracomment>
        <translation>O Quondeck não consegue regravar arquivos compactados %1, por isso não pode excluir dentro deles.</translation>
    </message>
    <message>
        <source>rar couldn&apos;t delete: %1</source>
        <extracomment>%1 is the rar tool&apos;s output, or &quot;exit status&quot; and a number.</extracomment>
        <translation>O rar não conseguiu excluir: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and deleting it would also delete “%2”. Nothing was deleted.</source>
        <extracomment>%1 is an entry name with * or ?, %2 another entry rar would delete with it.</extracomment>
        <translation>“%1” tem * ou ? no nome, que o rar lê como padrão, e excluí-lo também excluiria “%2”. Nada foi excluído.</translation>
    </message>
    <message>
        <source>Deleting inside a RAR archive needs RARLAB&apos;s rar command-line tool. Install it, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>Excluir dentro de um arquivo RAR requer a ferramenta de linha de comando rar da RARLAB. Instale-a ou, com o Quondeck fechado, defina o caminho dela como “rarBinary” em %1.</translation>
    </message>
    <message>
        <source>The archive changed while it was rewritten.</source>
        <extracomment>Why deleting inside an archive failed: someone else changed it meanwhile.</extracomment>
        <translation>O arquivo compactado mudou enquanto era regravado.</translation>
    </message>
    <message>
        <source>“%1” has other hard links: rewriting it would split them. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>“%1” tem outros links físicos: regravá-lo os separaria. Nada foi excluído.</translation>
    </message>
    <message>
        <source>“%1” belongs to another user: rewriting it would make it yours. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>“%1” pertence a outro usuário: regravá-lo o tornaria seu. Nada foi excluído.</translation>
    </message>
    <message>
        <source>“%1” is a hard link to “%2” and would lose its data. Nothing was deleted.</source>
        <extracomment>%1 is an entry that stays, a hard link to %2, which was to be deleted.</extracomment>
        <translation>“%1” é um link físico para “%2” e perderia seus dados. Nada foi excluído.</translation>
    </message>
    <message>
        <source>No rar tool at %1. Install RARLAB&apos;s rar command-line tool there, or, with Quondeck closed, set its path as “rarBinary” in %2.</source>
        <extracomment>%1 is the configured path of the rar tool, %2 the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>Nenhuma ferramenta rar em %1. Instale ali a ferramenta de linha de comando rar da RARLAB ou, com o Quondeck fechado, defina o caminho dela como “rarBinary” em %2.</translation>
    </message>
    <message>
        <source>Already exists: %1</source>
        <extracomment>%1 is the name of the archive already there.</extracomment>
        <translation>Já existe: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and it would also take “%2” into the archive. Nothing was archived.</source>
        <extracomment>%1 is an item name with * or ?, %2 another item rar would take along.</extracomment>
        <translation>“%1” tem * ou ? no nome, que o rar lê como padrão, e também levaria “%2” para o arquivo compactado. Nada foi compactado.</translation>
    </message>
    <message>
        <source>rar exited with %1.</source>
        <extracomment>%1 is the rar tool&apos;s exit status; its last output lines follow.</extracomment>
        <translation>O rar terminou com %1.</translation>
    </message>
    <message>
        <source>The items to compress must be in one directory.</source>
        <extracomment>Items for one RAR archive came from several folders.</extracomment>
        <translation>Os itens a compactar devem estar em uma única pasta.</translation>
    </message>
    <message>
        <source>ImageMagick was not found at %1. Install it (apt install imagemagick) or, with Quondeck closed, set its path as “magickBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “magickBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>O ImageMagick não foi encontrado em %1. Instale-o (apt install imagemagick) ou, com o Quondeck fechado, defina o caminho dele como “magickBinary” em %2.</translation>
    </message>
    <message>
        <source>Ghostscript was not found at %1. Install it (apt install ghostscript) or, with Quondeck closed, set its path as “ghostscriptBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “ghostscriptBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>O Ghostscript não foi encontrado em %1. Instale-o (apt install ghostscript) ou, com o Quondeck fechado, defina o caminho dele como “ghostscriptBinary” em %2.</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1.</source>
        <extracomment>%1 is the picture&apos;s file name.</extracomment>
        <translation>O ImageMagick não conseguiu converter %1.</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>O Ghostscript não conseguiu compactar %1.</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1:</source>
        <extracomment>%1 is the picture&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>O ImageMagick não conseguiu converter %1:</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1:</source>
        <extracomment>%1 is the document&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>O Ghostscript não conseguiu compactar %1:</translation>
    </message>
    <message>
        <source>%1 is not a JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 or ICO picture, so it was not converted.</source>
        <extracomment>%1 is a file name; the file was not handed to ImageMagick.</extracomment>
        <translation>%1 não é uma imagem JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 ou ICO, por isso não foi convertido.</translation>
    </message>
    <message>
        <source>%1 does not begin as a PDF document, so it was not compressed.</source>
        <extracomment>%1 is a file name; the file was not handed to Ghostscript.</extracomment>
        <translation>%1 não começa como um documento PDF, por isso não foi compactado.</translation>
    </message>
    <message>
        <source>“%1” is not a picture format: a format is 1 to 10 letters or digits, such as jpg.</source>
        <extracomment>%1 is the output format of an image preset as stored.</extracomment>
        <translation>“%1” não é um formato de imagem: um formato tem de 1 a 10 letras ou dígitos, como jpg.</translation>
    </message>
    <message>
        <source>The suffix “%1” cannot be part of a file name.</source>
        <extracomment>%1 is the file-name suffix of a preset as stored.</extracomment>
        <translation>O sufixo “%1” não pode fazer parte de um nome de arquivo.</translation>
    </message>
    <message>
        <source>Could not connect.</source>
        <extracomment>A host could not be reached; ssh&apos;s own words may follow.</extracomment>
        <translation>Não foi possível conectar.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <extracomment>The connection to a host broke; details may follow.</extracomment>
        <translation>A conexão foi perdida.</translation>
    </message>
    <message>
        <source>The SFTP server said something unexpected. %1</source>
        <extracomment>%1 describes the reply that made no sense.</extracomment>
        <translation>O servidor SFTP respondeu algo inesperado. %1</translation>
    </message>
    <message>
        <source>No such file on the host: %1</source>
        <extracomment>%1 is the name of the missing item.</extracomment>
        <translation>Arquivo inexistente no host: %1</translation>
    </message>
    <message>
        <source>Permission denied on the host: %1</source>
        <extracomment>%1 is the name of the item.</extracomment>
        <translation>Permissão negada no host: %1</translation>
    </message>
    <message>
        <source>The host refused: %1</source>
        <extracomment>%1 is the name of the item the host refused to act on.</extracomment>
        <translation>O host recusou: %1</translation>
    </message>
    <message>
        <source>No longer there: %1</source>
        <extracomment>A file operation&apos;s source went away; %1 is its name.</extracomment>
        <translation>Não existe mais: %1</translation>
    </message>
    <message>
        <source>Already exists at the destination: %1</source>
        <extracomment>%1 is the name of the item in the way.</extracomment>
        <translation>Já existe no destino: %1</translation>
    </message>
    <message>
        <source>Source and destination are the same: %1</source>
        <extracomment>%1 is the item&apos;s name.</extracomment>
        <translation>Origem e destino são iguais: %1</translation>
    </message>
    <message>
        <source>“%1” can&apos;t go into itself: the destination is inside it.</source>
        <extracomment>%1 is the name of the folder being copied or moved.</extracomment>
        <translation>“%1” não pode ir para dentro de si mesmo: o destino está dentro dele.</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>%1 is the name as the user typed it.</extracomment>
        <translation>Nome inválido: %1</translation>
    </message>
    <message>
        <source>Not moved: %1 is missing at the destination, so the original was kept.</source>
        <extracomment>%1 is the name of the moved item.</extracomment>
        <translation>Não movido: %1 não está no destino, por isso o original foi mantido.</translation>
    </message>
    <message>
        <source>Not moved: %1 has %2 bytes at the destination instead of %3, so the original was kept.</source>
        <extracomment>%1 is the item&apos;s name, %2 the size found, %3 the size expected.</extracomment>
        <translation>Não movido: %1 tem %2 bytes no destino em vez de %3, por isso o original foi mantido.</translation>
    </message>
    <message>
        <source>Not moved: %1 changed while it was being moved, so the original was kept.</source>
        <extracomment>%1 is the name of an item that was written to while it was being moved.</extracomment>
        <translation>Não movido: %1 mudou enquanto era movido, por isso o original foi mantido.</translation>
    </message>
    <message>
        <source>1 item left out:</source>
        <extracomment>First line of the report of the one item an operation left out.</extracomment>
        <translation>1 item deixado de fora:</translation>
    </message>
    <message>
        <source>%1 items left out:</source>
        <extracomment>First line of the report of items an operation left out; %1 is their number.</extracomment>
        <translation>%1 itens deixados de fora:</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One item an operation left out: %1 is its path, %2 the reason.</extracomment>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the report of items left out; %1 is the number of items not listed.</extracomment>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>An error of unknown kind.</extracomment>
        <translation>Ocorreu um erro desconhecido.</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>File information pane: row label, the file&apos;s birth time</extracomment>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Permissions</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Owner</source>
        <extracomment>File information pane: row label, the owner and the group</extracomment>
        <translation>Dono</translation>
    </message>
    <message>
        <source>Link target</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Destino do link</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <source>“%1” is not an application that can be started.</source>
        <extracomment>%1 is the editor&apos;s desktop file, chosen in the settings</extracomment>
        <translation>“%1” não é um aplicativo que possa ser iniciado.</translation>
    </message>
    <message>
        <source>Could not start “%1”: %2</source>
        <extracomment>%1 is the editor&apos;s desktop file, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível iniciar “%1”: %2</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the system&apos;s reason (such as &quot;no application is registered&quot;)</extracomment>
        <translation>Não foi possível abrir “%1”: %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a web address, %2 the system&apos;s reason (such as &quot;Operation not supported&quot; when there is no browser)</extracomment>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not start “%1”.</source>
        <extracomment>%1 is the editor program chosen in the settings</extracomment>
        <translation>Não foi possível iniciar “%1”.</translation>
    </message>
</context>
<context>
    <name>FileSearchError</name>
    <message>
        <source>Invalid regular expression: %1</source>
        <extracomment>Find Files: the name pattern does not compile. %1 is the engine&apos;s own description.</extracomment>
        <translation>Expressão regular inválida: %1</translation>
    </message>
    <message>
        <source>Hex bytes are pairs of digits 0–9 and A–F, spaces allowed.</source>
        <extracomment>Find Files: the content in hex mode is not a byte sequence.</extracomment>
        <translation>Bytes hexadecimais são pares de dígitos 0–9 e A–F; espaços são permitidos.</translation>
    </message>
</context>
<context>
    <name>FileSearchQuery</name>
    <message>
        <source>containing bytes %1</source>
        <extracomment>Find Files summary of a search by bytes; %1 is the bytes as typed.</extracomment>
        <translation>contendo os bytes %1</translation>
    </message>
    <message>
        <source>containing “%1”</source>
        <extracomment>Find Files summary of a search by text; %1 is the text as typed.</extracomment>
        <translation>contendo “%1”</translation>
    </message>
    <message>
        <source>every file</source>
        <extracomment>Find Files summary of a search without name or content.</extracomment>
        <translation>todos os arquivos</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>Name</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list, over both the exact and the short size</extracomment>
        <translation>Tamanho</translation>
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
        <translation>Data</translation>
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
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the user who owns the file</extracomment>
        <translation>Dono</translation>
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
        <translation>Tamanho (bytes)</translation>
    </message>
    <message>
        <source>Size (short)</source>
        <extracomment>File list column, in the header&apos;s menu: the size as &quot;1.2 MB&quot;</extracomment>
        <translation>Tamanho (curto)</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Tamanho</translation>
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
        <translation>Dono</translation>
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
        <translation>Trabalhar como root no painel ativo, via sudo (pede sua senha)</translation>
    </message>
    <message>
        <source>Leave root mode</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sair do modo root</translation>
    </message>
    <message>
        <source>Back to your own user in the active panel, in the same directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Voltar ao seu próprio usuário no painel ativo, na mesma pasta</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar tamanhos curtos</translation>
    </message>
    <message>
        <source>Swap the Size (bytes) and Size (short) columns — both lists</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Trocar as colunas Tamanho (bytes) e Tamanho (curto) — nas duas listas</translation>
    </message>
    <message>
        <source>Show exact sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar tamanhos exatos</translation>
    </message>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Alternar visualização</translation>
    </message>
    <message>
        <source>Show or hide the preview pane for the current file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar ou ocultar o painel de visualização do arquivo atual</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Visualizar no outro painel</translation>
    </message>
    <message>
        <source>The preview fills the other panel and follows this one&apos;s cursor</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>A visualização ocupa o outro painel e segue o cursor deste</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Alternar visualização bruta</translation>
    </message>
    <message>
        <source>The file&apos;s own bytes — markup for an SVG, a hex dump for a PDF</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Os bytes do próprio arquivo — a marcação de um SVG, um dump hexadecimal de um PDF</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir com o aplicativo padrão</translation>
    </message>
    <message>
        <source>Hand the selection to whatever the desktop opens it with; from a host or an archive, a copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Entregar a seleção ao programa com que o ambiente de trabalho a abre; de um host ou arquivo compactado, uma cópia</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir terminal aqui</translation>
    </message>
    <message>
        <source>Start the terminal application in the active panel&apos;s directory; on a host, ssh to it there</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Iniciar o aplicativo de terminal na pasta do painel ativo; em um host, conectar via ssh até ela</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Copiar a seleção para o outro painel, ou para onde o diálogo indicar</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mover a seleção para o outro painel, ou para onde o diálogo indicar</translation>
    </message>
    <message>
        <source>New folder</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Create a folder in the active panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Criar uma pasta no painel ativo</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Excluir (mover para a Lixeira)</translation>
    </message>
    <message>
        <source>Send the selection to the Trash, so the file manager can undo it (also {#117}); on a host or inside an archive, delete it</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Enviar a seleção para a Lixeira, para que o gerenciador de arquivos possa desfazer (também {#117}); em um host ou dentro de um arquivo compactado, excluí-la</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Delete the selection without the Trash, after a red warning (also {⇧⌘#51}, {⇧#100}); it can&apos;t be undone</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Excluir a seleção sem passar pela Lixeira, após um aviso em vermelho (também {⇧⌘#51}, {⇧#100}); não pode ser desfeito</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Calcular tamanho da pasta</translation>
    </message>
    <message>
        <source>Sum this directory, or every directory here from &quot;..&quot;</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Somar esta pasta, ou todas as pastas daqui a partir de &quot;..&quot;</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Reler pasta</translation>
    </message>
    <message>
        <source>Re-read the active panel and drop the sizes it computed</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Reler o painel ativo e descartar os tamanhos que ele calculou</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sincronizar o outro painel aqui</translation>
    </message>
    <message>
        <source>Make the opposite panel show this panel&apos;s directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Fazer o painel oposto mostrar a pasta deste painel</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Copiar caminhos para a área de transferência</translation>
    </message>
    <message>
        <source>The absolute paths of the selection, one per line</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Os caminhos absolutos da seleção, um por linha</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Salvar a edição da visualização</translation>
    </message>
    <message>
        <source>Write the changes made in the preview (its pencil) to the file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Gravar no arquivo as alterações feitas na visualização (seu lápis)</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Comparar pastas (recursivo)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, every level down, ~/.diffignore applied</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>A pasta deste painel comparada com a do outro, em todos os níveis, aplicando ~/.diffignore</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Comparar pastas (não recursivo)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, only what is directly in them</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>A pasta deste painel comparada com a do outro, apenas o que está diretamente nelas</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Comparar arquivo</translation>
    </message>
    <message>
        <source>The file under the cursor against the one of the same name across</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>O arquivo sob o cursor comparado com o de mesmo nome do outro lado</translation>
    </message>
    <message>
        <source>View as list</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ver como lista</translation>
    </message>
    <message>
        <source>The active panel as a list with columns</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>O painel ativo como uma lista com colunas</translation>
    </message>
    <message>
        <source>View as thumbnails</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ver como miniaturas</translation>
    </message>
    <message>
        <source>The active panel as a grid of thumbnails; their size with the slider at its foot, {⌘+} / {⌘-} or {⌘} + scroll</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>O painel ativo como uma grade de miniaturas; o tamanho delas pelo controle deslizante no rodapé, {⌘+} / {⌘-} ou {⌘} + rolagem</translation>
    </message>
    <message>
        <source>Connect to SFTP host…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Conectar a host SFTP…</translation>
    </message>
    <message>
        <source>Show a host&apos;s directory in the active panel, over ssh</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar a pasta de um host no painel ativo, via ssh</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Bring the active panel back from the host to this computer</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Trazer o painel ativo de volta do host para este computador</translation>
    </message>
    <message>
        <source>Git pull</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git pull</translation>
    </message>
    <message>
        <source>git pull in the repository the active panel stands in, as the bar&apos;s button</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>git pull no repositório em que o painel ativo está, como o botão da barra</translation>
    </message>
    <message>
        <source>Git commit…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git commit…</translation>
    </message>
    <message>
        <source>Pick the changed files, write the message, commit — and push if you like</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Escolher os arquivos alterados, escrever a mensagem, fazer commit — e push, se quiser</translation>
    </message>
    <message>
        <source>Git push</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git push</translation>
    </message>
    <message>
        <source>git push in the repository the active panel stands in; sets the upstream when there is none</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>git push no repositório em que o painel ativo está; define o upstream quando não houver</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Menu de comandos</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir esta paleta</translation>
    </message>
    <message>
        <source>Find files</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Localizar arquivos</translation>
    </message>
    <message>
        <source>By name, wildcards or a regular expression, by text or hex bytes inside, into archives too</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Por nome, curingas ou expressão regular, por texto ou bytes hexadecimais no conteúdo, inclusive dentro de arquivos compactados</translation>
    </message>
    <message>
        <source>Find in the preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Localizar na visualização</translation>
    </message>
    <message>
        <source>Search the text the preview shows: case, whole words, regular expressions</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Pesquisar o texto que a visualização mostra: maiúsculas, palavras inteiras, expressões regulares</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Localizar próximo</translation>
    </message>
    <message>
        <source>The next match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>A próxima ocorrência da barra de localização da visualização</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>The previous match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>A ocorrência anterior da barra de localização da visualização</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Aumentar fonte</translation>
    </message>
    <message>
        <source>One point larger, or larger thumbnails in a grid; {⌘} + scroll does the same</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Um ponto maior, ou miniaturas maiores em uma grade; {⌘} + rolagem faz o mesmo</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Diminuir fonte</translation>
    </message>
    <message>
        <source>One point smaller, or smaller thumbnails in a grid</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Um ponto menor, ou miniaturas menores em uma grade</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Tema, ordem dos nomes, fonte e cores das listas</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sair, como o F10 faz em todo commander</translation>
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
        <translation>Executando pull…</translation>
    </message>
    <message>
        <source>Committing…</source>
        <extracomment>Shown in the git bar while a commit runs.</extracomment>
        <translation>Fazendo commit…</translation>
    </message>
    <message>
        <source>Pushing…</source>
        <extracomment>Shown in the git bar while a push runs.</extracomment>
        <translation>Executando push…</translation>
    </message>
    <message>
        <source>git pull: bring the branch up to date with its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Pull button.</extracomment>
        <translation>git pull: atualizar o branch com seu upstream</translation>
    </message>
    <message>
        <source>Pick the changes to add, write the message, commit — and push, if you like</source>
        <extracomment>Tooltip of the git bar&apos;s Commit button.</extracomment>
        <translation>Escolher as alterações a adicionar, escrever a mensagem, fazer commit — e push, se quiser</translation>
    </message>
    <message>
        <source>git push: send the branch&apos;s commits to its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Push button.</extracomment>
        <translation>git push: enviar os commits do branch para seu upstream</translation>
    </message>
</context>
<context>
    <name>GitRun</name>
    <message>
        <source>Stopped</source>
        <extracomment>A git run the user stopped.</extracomment>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Output truncated at %1 bytes</source>
        <extracomment>%1 is the byte limit, written with digit grouping.</extracomment>
        <translation>Saída truncada em %1 bytes</translation>
    </message>
    <message>
        <source>git exited with %1</source>
        <extracomment>%1 is git&apos;s exit status.</extracomment>
        <translation>O git terminou com %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A git run that printed nothing.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The output window of a git run the user stopped.</extracomment>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>(nothing printed)</source>
        <extracomment>The output window of a git run that printed nothing.</extracomment>
        <translation>(nada foi impresso)</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <extracomment>%1 is the program&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Não foi possível executar %1: %2</translation>
    </message>
</context>
<context>
    <name>HexEditing</name>
    <message>
        <source>Typing</source>
        <extracomment>Undo action name: bytes typed in the hex editor</extracomment>
        <translation>Digitação</translation>
    </message>
</context>
<context>
    <name>ImageInfo</name>
    <message>
        <source>Path</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Image information: row label, the file&apos;s type</extracomment>
        <translation>Tipo MIME</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Image information: the size row&apos;s value; %1 is the number of bytes with the locale&apos;s grouping</extracomment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Image information: section title</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>Image information: row label, the picture&apos;s format</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Frames</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Quadros</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>Image information: section title</extracomment>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>%1 bytes of data</source>
        <extracomment>Image information: a value that is raw bytes; %1 is their count</extracomment>
        <translation>%1 bytes de dados</translation>
    </message>
</context>
<context>
    <name>ImagePreset</name>
    <message>
        <source>original size</source>
        <extracomment>Image preset summary: the picture keeps its size</extracomment>
        <translation>tamanho original</translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>Image preset summary: a side of the size box that follows the picture&apos;s proportions</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>quality %1</source>
        <extracomment>Image preset summary; %1 is the compression quality (1 to 100)</extracomment>
        <translation>qualidade %1</translation>
    </message>
</context>
<context>
    <name>KeyAction</name>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Alternar visualização</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Visualizar no outro painel</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Alternar visualização bruta</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Abrir com o aplicativo padrão</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Abrir terminal aqui</translation>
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
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Excluir (mover para a Lixeira)</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Calcular tamanho da pasta</translation>
    </message>
    <message>
        <source>Compute directory size again</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Recalcular tamanho da pasta</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Reler pasta</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Sincronizar o outro painel aqui</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Copiar caminhos para a área de transferência</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Salvar a edição da visualização</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Comparar pastas (recursivo)</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Comparar pastas (não recursivo)</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Comparar arquivo</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mostrar tamanhos curtos</translation>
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
        <translation>Conectar a host SFTP…</translation>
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
        <translation>Abrir a pasta ou o arquivo</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Go up to the parent</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Subir para a pasta pai</translation>
    </message>
    <message>
        <source>Go to the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir para o outro painel</translation>
    </message>
    <message>
        <source>Mark and go to the next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Marcar e ir para o próximo</translation>
    </message>
    <message>
        <source>Mark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Marcar por máscara…</translation>
    </message>
    <message>
        <source>Mark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Marcar por máscara, incluindo pastas…</translation>
    </message>
    <message>
        <source>Unmark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Desmarcar por máscara…</translation>
    </message>
    <message>
        <source>Unmark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Desmarcar por máscara, incluindo pastas…</translation>
    </message>
    <message>
        <source>Invert the marks</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Inverter as marcações</translation>
    </message>
    <message>
        <source>Invert the marks, folders too</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Inverter as marcações, incluindo pastas</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mostrar linhas</translation>
    </message>
    <message>
        <source>Show structure</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mostrar estrutura</translation>
    </message>
    <message>
        <source>SQL editor</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Editor SQL</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Nova conexão…</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Editar conexão…</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Remover conexão…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Split left and right</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Dividir à esquerda e à direita</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Dividir em cima e embaixo</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir para o outro painel</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Fechar painel</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Fonte do terminal no tamanho das listas</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Menu de comandos</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Localizar…</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Localizar próximo</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aumentar fonte</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Diminuir fonte</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Nova aba</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Fechar aba</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir para uma aba de arquivos</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir para uma aba SQL</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ir para uma aba de terminal</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Próxima aba</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aba anterior</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>KeyboardSections</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>Arquivos</translation>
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
        <translation>Abas e aplicativo</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>Run “%1”?</source>
        <extracomment>Title of the question before opening a program; %1 is its name.</extracomment>
        <translation>Executar “%1”?</translation>
    </message>
    <message>
        <source>Run %1 programs?</source>
        <extracomment>Title of the question before opening programs; %1 is how many.</extracomment>
        <translation>Executar %1 programas?</translation>
    </message>
    <message>
        <source>Opening these runs them as programs with your rights. Run them only if you trust where they come from.</source>
        <extracomment>Warning before opening programs or desktop launchers.</extracomment>
        <translation>Abri-los os executa como programas com as suas permissões. Execute-os somente se confiar na origem deles.</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Button confirming that programs are run.</extracomment>
        <translation>Executar</translation>
    </message>
</context>
<context>
    <name>ListFontPane</name>
    <message>
        <source>Not installed — falling back to the system monospace face</source>
        <extracomment>The List Font pane&apos;s sample line when the chosen font is not installed.</extracomment>
        <translation>Não instalada — usando a fonte monoespaçada do sistema</translation>
    </message>
</context>
<context>
    <name>LocalCopyRequest</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two parts of a list, as in &quot;2 files and 1 folder&quot;; %1 is the text so far, %2 the next part.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 arquivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 arquivos</translation>
    </message>
    <message>
        <source>1 folder</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 pasta</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 pastas</translation>
    </message>
    <message>
        <source> — %1 bytes%2 plus the folders&apos; contents</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 bytes%2 mais o conteúdo das pastas</translation>
    </message>
    <message>
        <source> — %1 bytes%2</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 bytes%2</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 is not one, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 is the place the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>Isto funciona com arquivos neste disco. %1 não é um deles, por isso uma cópia de %2 será feita em uma pasta temporária aqui%3.</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 are not, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 lists the places the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>Isto funciona com arquivos neste disco. %1 não são, por isso uma cópia de %2 será feita em uma pasta temporária aqui%3.</translation>
    </message>
    <message>
        <source>Changes made to the copies don&apos;t go back.</source>
        <extracomment>The second paragraph of the local-copy question.</extracomment>
        <translation>As alterações feitas nas cópias não voltam ao original.</translation>
    </message>
    <message>
        <source>Copying %1 to this computer</source>
        <extracomment>Title of a running local copy; %1 is the item&apos;s name.</extracomment>
        <translation>Copiando %1 para este computador</translation>
    </message>
    <message>
        <source>Copying %1 items to this computer</source>
        <extracomment>Title of a running local copy; %1 is the number of items.</extracomment>
        <translation>Copiando %1 itens para este computador</translation>
    </message>
</context>
<context>
    <name>MenuPreview</name>
    <message>
        <source>Default App</source>
        <extracomment>The Open With previews&apos; entry when the default application is not known</extracomment>
        <translation>Aplicativo padrão</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>The Open With previews&apos; entry for the default application; %1 is its name</extracomment>
        <translation>%1 (padrão)</translation>
    </message>
</context>
<context>
    <name>NavigatorMenu</name>
    <message>
        <source>Refresh</source>
        <extracomment>SQL navigator context menu item: reads the list again.</extracomment>
        <translation>Atualizar</translation>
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
        <translation>Copiar nome</translation>
    </message>
    <message>
        <source>Remove…</source>
        <extracomment>Context menu item: remove a saved SQL connection, after a question</extracomment>
        <translation>Remover…</translation>
    </message>
    <message>
        <source>Drop View…</source>
        <extracomment>Context menu item: drop the view on the server, after a question</extracomment>
        <translation>Excluir view…</translation>
    </message>
    <message>
        <source>Drop Table…</source>
        <extracomment>Context menu item: drop the table on the server, after a question</extracomment>
        <translation>Excluir tabela…</translation>
    </message>
    <message>
        <source>Drop %1 Views…</source>
        <extracomment>Context menu item: drop the selected views; %1 is their count</extracomment>
        <translation>Excluir %1 views…</translation>
    </message>
    <message>
        <source>Drop %1 Tables and Views…</source>
        <extracomment>Context menu item: drop the selected tables and views; %1 is their count</extracomment>
        <translation>Excluir %1 tabelas e views…</translation>
    </message>
    <message>
        <source>Drop %1 Tables…</source>
        <extracomment>Context menu item: drop the selected tables; %1 is their count</extracomment>
        <translation>Excluir %1 tabelas…</translation>
    </message>
    <message>
        <source>New Connection…</source>
        <extracomment>Context menu item beside the rows of the SQL navigator: opens the connection sheet</extracomment>
        <translation>Nova conexão…</translation>
    </message>
    <message>
        <source>Edit Connection…</source>
        <extracomment>Context menu item of a saved connection: opens the connection sheet</extracomment>
        <translation>Editar conexão…</translation>
    </message>
    <message>
        <source>Show Rows</source>
        <extracomment>Context menu item of a table: its rows in the workspace</extracomment>
        <translation>Mostrar linhas</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The acknowledgements are written into the program when it is built.</source>
        <extracomment>Shown in the Acknowledgements window when the program holds no acknowledgements.</extracomment>
        <translation>Os agradecimentos são gravados no programa quando ele é compilado.</translation>
    </message>
</context>
<context>
    <name>OpenWith</name>
    <message>
        <source>Open with the Default App</source>
        <extracomment>Context menu item on files</extracomment>
        <translation>Abrir com o aplicativo padrão</translation>
    </message>
    <message>
        <source>Open a Copy with the Default App</source>
        <extracomment>Context menu item on remote or archived files: they are copied here first</extracomment>
        <translation>Abrir uma cópia com o aplicativo padrão</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Submenu of the file context menu: the applications and editors to open the files with</extracomment>
        <translation>Abrir com</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Submenu of the file context menu: the web browsers to open the files with</extracomment>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Default App</source>
        <extracomment>The default application&apos;s item when the desktop names none</extracomment>
        <translation>Aplicativo padrão</translation>
    </message>
    <message>
        <source>Default App, on a Copy</source>
        <extracomment>The default application&apos;s item for remote or archived files, when the desktop names none</extracomment>
        <translation>Aplicativo padrão, em uma cópia</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the application the desktop opens the file with</extracomment>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <source>%1 (Default, on a Copy)</source>
        <extracomment>%1 is the application the desktop opens the file with; a copy of it is opened</extracomment>
        <translation>%1 (padrão, em uma cópia)</translation>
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
        <translation>Aguardando você: %1</translation>
    </message>
</context>
<context>
    <name>PDFPreset</name>
    <message>
        <source>quality %1</source>
        <extracomment>PDF preset summary; %1 is the JPEG quality (1 to 100)</extracomment>
        <translation>qualidade %1</translation>
    </message>
    <message>
        <source>JPEGs kept</source>
        <extracomment>PDF preset summary: JPEG images in the document are not compressed again</extracomment>
        <translation>JPEGs mantidos</translation>
    </message>
    <message>
        <source>grey</source>
        <extracomment>PDF preset summary: the document is converted to grey</extracomment>
        <translation>cinza</translation>
    </message>
</context>
<context>
    <name>PaneColourMenu</name>
    <message>
        <source>Background Colour</source>
        <extracomment>Right-click submenu over a pane</extracomment>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Background colour: the theme&apos;s own</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Background colour: the standard one</extracomment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Other…</source>
        <extracomment>Background colour: pick any in the colour panel</extracomment>
        <translation>Outra…</translation>
    </message>
</context>
<context>
    <name>PanelListing</name>
    <message>
        <source>Cannot open %1 here.</source>
        <extracomment>A panel was asked to list a kind of place this build cannot open; %1 is the place.</extracomment>
        <translation>Não é possível abrir %1 aqui.</translation>
    </message>
</context>
<context>
    <name>PanelMenus</name>
    <message>
        <source>No Presets</source>
        <extracomment>Context menu item: the submenu has no presets to offer</extracomment>
        <translation>Nenhuma predefinição</translation>
    </message>
    <message>
        <source>Show in Preview</source>
        <extracomment>Context menu item on files: the preview pane shows the file</extracomment>
        <translation>Mostrar na visualização</translation>
    </message>
    <message>
        <source>Show as Hex</source>
        <extracomment>Context menu item on files: the preview pane shows the file&apos;s bytes</extracomment>
        <translation>Mostrar em hexadecimal</translation>
    </message>
    <message>
        <source>Stop Previewing in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel stops showing the preview</extracomment>
        <translation>Parar de visualizar no outro painel</translation>
    </message>
    <message>
        <source>Preview in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel shows the preview</extracomment>
        <translation>Visualizar no outro painel</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Copiar %n item para o outro painel</numerusform>
            <numerusform>Copiar %n itens para o outro painel</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Copiar item para o outro painel</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Mover %n item para o outro painel</numerusform>
            <numerusform>Mover %n itens para o outro painel</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Mover item para o outro painel</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to Trash</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Mover %n item para a Lixeira</numerusform>
            <numerusform>Mover %n itens para a Lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to Trash</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Mover item para a Lixeira</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items</source>
        <extracomment>Context menu item on files where there is no Trash; %n is how many</extracomment>
        <translation>
            <numerusform>Excluir %n item</numerusform>
            <numerusform>Excluir %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <extracomment>Context menu item on one file where there is no Trash.</extracomment>
        <translation>Excluir item</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items Permanently</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Excluir %n item permanentemente</numerusform>
            <numerusform>Excluir %n itens permanentemente</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item Permanently</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Excluir item permanentemente</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Context menu item on a file</extracomment>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Context menu item on files: the desktop&apos;s file manager shows them selected
----------
Context menu item on a list&apos;s empty space: the desktop&apos;s file manager opens this folder</extracomment>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>Context menu item on files: the desktop&apos;s properties window for them</extracomment>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Add to Quick Access…</source>
        <extracomment>Context menu item on a file or folder: opens the sheet that adds it to the Quick Access places</extracomment>
        <translation>Adicionar ao acesso rápido…</translation>
    </message>
    <message>
        <source>Open in System Terminal</source>
        <extracomment>Context menu item on a list&apos;s empty space: the desktop&apos;s terminal application in this folder</extracomment>
        <translation>Abrir no terminal do sistema</translation>
    </message>
    <message>
        <source>Open in Terminal Tab</source>
        <extracomment>Context menu item on a list&apos;s empty space: a new terminal tab in this folder</extracomment>
        <translation>Abrir em aba de terminal</translation>
    </message>
    <message>
        <source>Go to the Left Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>Ir para o local do painel esquerdo</translation>
    </message>
    <message>
        <source>Go to the Right Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>Ir para o local do painel direito</translation>
    </message>
    <message>
        <source>Move the Left Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>Trazer o painel esquerdo para cá</translation>
    </message>
    <message>
        <source>Move the Right Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>Trazer o painel direito para cá</translation>
    </message>
    <message>
        <source>Hide Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>Ocultar painel de visualização</translation>
    </message>
    <message>
        <source>Show Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>Mostrar painel de visualização</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Context menu item on a list&apos;s empty space: the panel leaves its host</extracomment>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect to SFTP Host…</source>
        <extracomment>Context menu item on a list&apos;s empty space: opens the connect sheet</extracomment>
        <translation>Conectar a host SFTP…</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Context menu item that ends the program</extracomment>
        <translation>Sair do Quondeck</translation>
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
        <translation>Copiar pasta</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Files</source>
        <extracomment>Context menu item: the files themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>Copiar %n arquivo</numerusform>
            <numerusform>Copiar %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Folders</source>
        <extracomment>Context menu item: the folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>Copiar %n pasta</numerusform>
            <numerusform>Copiar %n pastas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items</source>
        <extracomment>Context menu item: files and folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>Copiar %n item</numerusform>
            <numerusform>Copiar %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to RAR Archive…</source>
        <extracomment>Context menu item on files: opens the sheet that makes a RAR archive of them</extracomment>
        <translation>Adicionar a arquivo RAR…</translation>
    </message>
    <message>
        <source>Convert to</source>
        <extracomment>Context menu submenu of image conversion presets</extracomment>
        <translation>Converter para</translation>
    </message>
    <message>
        <source>ImageMagick Not Found (apt install imagemagick)</source>
        <extracomment>Disabled context menu item; &quot;apt install imagemagick&quot; is a command and stays as it is</extracomment>
        <translation>ImageMagick não encontrado (apt install imagemagick)</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <extracomment>Context menu submenu of PDF compression presets</extracomment>
        <translation>Compactar PDF</translation>
    </message>
    <message>
        <source>Ghostscript Not Found (apt install ghostscript)</source>
        <extracomment>Disabled context menu item; &quot;apt install ghostscript&quot; is a command and stays as it is</extracomment>
        <translation>Ghostscript não encontrado (apt install ghostscript)</translation>
    </message>
    <message>
        <source>Eject “%1”</source>
        <extracomment>Context menu item; %1 is the volume&apos;s folder name</extracomment>
        <translation>Ejetar “%1”</translation>
    </message>
    <message numerus="yes">
        <source>Eject %n Volumes</source>
        <extracomment>Context menu item; %n is how many volumes</extracomment>
        <translation>
            <numerusform>Ejetar %n volume</numerusform>
            <numerusform>Ejetar %n volumes</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Presets…</source>
        <extracomment>Last item of the Convert to and Compress PDF submenus: opens the settings of their presets</extracomment>
        <translation>Editar predefinições…</translation>
    </message>
</context>
<context>
    <name>PendingOperation</name>
    <message>
        <source>Copy?</source>
        <extracomment>Title of the question before a copy.</extracomment>
        <translation>Copiar?</translation>
    </message>
    <message>
        <source>Move?</source>
        <extracomment>Title of the question before a move.</extracomment>
        <translation>Mover?</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <extracomment>Title of the question before moving items to the Trash.</extracomment>
        <translation>Mover para a Lixeira?</translation>
    </message>
    <message>
        <source>Delete Permanently?</source>
        <extracomment>Title of the question before deleting local items without the Trash.</extracomment>
        <translation>Excluir permanentemente?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <extracomment>Title of the question before deleting items on a host or inside an archive.</extracomment>
        <translation>Excluir?</translation>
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
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <extracomment>Button confirming a deletion without the Trash.</extracomment>
        <translation>Excluir permanentemente</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button confirming a deletion on a host or inside an archive.</extracomment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>Question before a copy; %1 is the item or count, %2 the destination.</extracomment>
        <translation>Copiar %1 para %2</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>Question before a move; %1 is the item or count, %2 the destination.</extracomment>
        <translation>Mover %1 para %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 goes to the Trash.</source>
        <extracomment>Question before moving to the Trash; %1 is the item or count (&quot;2 items&quot;), which the verb agrees with.</extracomment>
        <translation>
            <numerusform>%1 vai para a Lixeira.</numerusform>
            <numerusform>%1 vão para a Lixeira.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will be deleted without going through the Trash. This cannot be undone.</source>
        <extracomment>Warning before deleting local items; %1 is the item or count.</extracomment>
        <translation>Isto exclui %1 sem passar pela Lixeira. Não pode ser desfeito.</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <extracomment>Warning before deleting remote items; %1 is the item or count, %2 the host.</extracomment>
        <translation>Isto exclui %1 de %2. Não pode ser desfeito.</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <comment>from an archive</comment>
        <extracomment>Warning before deleting items inside an archive; %1 is the item or count, %2 the archive&apos;s name.</extracomment>
        <translation>Isto exclui %1 de %2. Não pode ser desfeito.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <extracomment>Number of items a question is about.</extracomment>
        <translation>%1 itens</translation>
    </message>
</context>
<context>
    <name>PendingRemoval</name>
    <message>
        <source>Remove the connection “%1”?</source>
        <extracomment>Title of the question before a saved SQL connection is removed; %1 is its name</extracomment>
        <translation>Remover a conexão “%1”?</translation>
    </message>
    <message>
        <source>Drop the view “%1”?</source>
        <extracomment>Title of the question before a view is dropped on the server; %1 is its name</extracomment>
        <translation>Excluir a view “%1”?</translation>
    </message>
    <message>
        <source>Drop the table “%1”?</source>
        <extracomment>Title of the question before a table is dropped on the server; %1 is its name</extracomment>
        <translation>Excluir a tabela “%1”?</translation>
    </message>
    <message>
        <source>Drop %1 views?</source>
        <extracomment>Title of the question before several views are dropped; %1 is their count</extracomment>
        <translation>Excluir %1 views?</translation>
    </message>
    <message>
        <source>Drop %1 tables and views?</source>
        <extracomment>Title of the question before tables and views are dropped together; %1 is their count</extracomment>
        <translation>Excluir %1 tabelas e views?</translation>
    </message>
    <message>
        <source>Drop %1 tables?</source>
        <extracomment>Title of the question before several tables are dropped; %1 is their count</extracomment>
        <translation>Excluir %1 tabelas?</translation>
    </message>
    <message>
        <source>Only the entry in this list and its password in the keyring go; nothing on the server changes.</source>
        <extracomment>Message of the question before a saved SQL connection is removed</extracomment>
        <translation>Apenas a entrada desta lista e a senha dela no chaveiro são removidas; nada muda no servidor.</translation>
    </message>
    <message>
        <source>DROP VIEW on the server. The data shown stays where it is.</source>
        <extracomment>Message of the question before views are dropped</extracomment>
        <translation>DROP VIEW no servidor. Os dados mostrados continuam onde estão.</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the table and every row in it are gone for good. There is no undo.</source>
        <extracomment>Message of the question before one table is dropped</extracomment>
        <translation>DROP TABLE no servidor: a tabela e todas as suas linhas desaparecem para sempre. Não há como desfazer.</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the tables and every row in them are gone for good. There is no undo.</source>
        <extracomment>Message of the question before several tables are dropped</extracomment>
        <translation>DROP TABLE no servidor: as tabelas e todas as suas linhas desaparecem para sempre. Não há como desfazer.</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button that removes a saved SQL connection</extracomment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Drop Table</source>
        <extracomment>Button that drops one table on the server</extracomment>
        <translation>Excluir tabela</translation>
    </message>
    <message>
        <source>Drop View</source>
        <extracomment>Button that drops one view on the server</extracomment>
        <translation>Excluir view</translation>
    </message>
    <message>
        <source>Drop Tables</source>
        <extracomment>Button that drops several tables on the server</extracomment>
        <translation>Excluir tabelas</translation>
    </message>
    <message>
        <source>Drop Views</source>
        <extracomment>Button that drops several views on the server</extracomment>
        <translation>Excluir views</translation>
    </message>
    <message>
        <source>Drop Tables And Views</source>
        <extracomment>Button that drops tables and views on the server</extracomment>
        <translation>Excluir tabelas e views</translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a preset&apos;s name</extracomment>
        <translation>Nome no menu</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Placeholder of an empty name suffix</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>Heading of the command line a preset gives</extracomment>
        <translation>Comando</translation>
    </message>
</context>
<context>
    <name>PresetPreview</name>
    <message>
        <source>Fits inside %1 × %2, proportions kept.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width, %2 the height in pixels</extracomment>
        <translation>Cabe em %1 × %2, mantendo as proporções.</translation>
    </message>
    <message>
        <source>%1 px wide; the height follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width in pixels</extracomment>
        <translation>%1 px de largura; a altura segue as proporções.</translation>
    </message>
    <message>
        <source>%1 px high; the width follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the height in pixels</extracomment>
        <translation>%1 px de altura; a largura segue as proporções.</translation>
    </message>
    <message>
        <source>Both empty: the original size.</source>
        <extracomment>Hint under a preset&apos;s size fields when neither is set</extracomment>
        <translation>Ambos vazios: o tamanho original.</translation>
    </message>
</context>
<context>
    <name>PresetValues</name>
    <message>
        <source>A name is one line: no tabs or line breaks.</source>
        <extracomment>Error under a preset&apos;s name field</extracomment>
        <translation>Um nome tem uma única linha: sem tabulações nem quebras de linha.</translation>
    </message>
    <message>
        <source>A name has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name field; %1 is the limit</extracomment>
        <translation>Um nome tem no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A suffix is part of a file name: no “/”.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>Um sufixo faz parte de um nome de arquivo: sem “/”.</translation>
    </message>
    <message>
        <source>A suffix holds no tabs, line breaks or other control characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>Um sufixo não contém tabulações, quebras de linha nem outros caracteres de controle.</translation>
    </message>
    <message>
        <source>A suffix has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field; %1 is the limit</extracomment>
        <translation>Um sufixo tem no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Type a whole number of dots per inch.</source>
        <extracomment>Error under a preset&apos;s resolution field</extracomment>
        <translation>Digite um número inteiro de pontos por polegada.</translation>
    </message>
    <message>
        <source>The resolution is 1 to %1 dpi.</source>
        <extracomment>Error under a preset&apos;s resolution field; %1 is the highest resolution</extracomment>
        <translation>A resolução vai de 1 a %1 dpi.</translation>
    </message>
    <message>
        <source>A side has at most %1 pixels.</source>
        <extracomment>Error under a preset&apos;s size fields; %1 is the largest side</extracomment>
        <translation>Um lado tem no máximo %1 pixels.</translation>
    </message>
    <message>
        <source>ImageMagick doesn&apos;t write “%1” here: pick a format from the list.</source>
        <extracomment>Error under a preset&apos;s format picker; %1 is the stored format</extracomment>
        <translation>O ImageMagick não grava “%1” aqui: escolha um formato da lista.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>Title of a preset whose name is empty</extracomment>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>PreviewCopy</name>
    <message>
        <source>Copy Image</source>
        <extracomment>Menu item: copies the previewed picture to the clipboard.</extracomment>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Copy PDF File</source>
        <extracomment>Menu item: copies the previewed PDF file to the clipboard.</extracomment>
        <translation>Copiar arquivo PDF</translation>
    </message>
    <message>
        <source>Copy Video File</source>
        <extracomment>Menu item: copies the previewed video file to the clipboard.</extracomment>
        <translation>Copiar arquivo de vídeo</translation>
    </message>
    <message>
        <source>Copy Audio File</source>
        <extracomment>Menu item: copies the previewed audio file to the clipboard.</extracomment>
        <translation>Copiar arquivo de áudio</translation>
    </message>
    <message>
        <source>Copy File</source>
        <extracomment>Menu item: copies the previewed file to the clipboard.</extracomment>
        <translation>Copiar arquivo</translation>
    </message>
</context>
<context>
    <name>PreviewTextView</name>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the text preview that selects the whole text.</extracomment>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>PreviewZoomGesture</name>
    <message>
        <source>%1 + wheel</source>
        <extracomment>Zoom by turning the mouse wheel while holding a key (%1, such as &quot;Ctrl&quot;)</extracomment>
        <translation>%1 + roda do mouse</translation>
    </message>
</context>
<context>
    <name>QueryHistory</name>
    <message>
        <source>-- … %1 more characters, not kept in the history</source>
        <extracomment>Ends a statement in the query history that was too long to keep whole; %1 is the number of characters left out, with the locale&apos;s grouping (&quot;12,345&quot;).</extracomment>
        <translation>-- … mais %1 caracteres, não mantidos no histórico</translation>
    </message>
    <message>
        <source>-- password statement not kept</source>
        <extracomment>Stands in the query history for a statement that may hold a password, after its first word.</extracomment>
        <translation>-- instrução com senha não mantida</translation>
    </message>
</context>
<context>
    <name>QuondeckApp</name>
    <message>
        <source>Quondeck can&apos;t keep its state</source>
        <extracomment>Title of the warning shown at start when the program&apos;s own folder cannot be made.</extracomment>
        <translation>O Quondeck não consegue manter seu estado</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2. Folder sizes and other state are not kept.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>A pasta %1 não pôde ser criada: %2. Tamanhos de pastas e outros estados não são mantidos.</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t save its settings</source>
        <extracomment>Title of the warning shown at start when the settings file is damaged and cannot be kept aside.
----------
Title of the warning shown when a settings change cannot be written.</extracomment>
        <translation>O Quondeck não consegue salvar suas configurações</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full, and it could not be kept aside: %2. The settings that could be read are used; the file is left as it is, and changes are not saved until the next start.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>O arquivo de configurações %1 não pôde ser lido por completo nem ser guardado à parte: %2. As configurações que puderam ser lidas são usadas; o arquivo fica como está, e as alterações não são salvas até a próxima inicialização.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2. Changes last until Quondeck quits, and each new change tries to save them again.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>O arquivo de configurações %1 não pôde ser gravado: %2. As alterações valem até o Quondeck ser fechado, e cada nova alteração tenta salvá-las novamente.</translation>
    </message>
</context>
<context>
    <name>RarArchiver</name>
    <message>
        <source>Store</source>
        <extracomment>RAR compression level 0: no compression</extracomment>
        <translation>Armazenar</translation>
    </message>
    <message>
        <source>Fastest</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Mais rápida</translation>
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
        <translation>Boa</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Melhor</translation>
    </message>
</context>
<context>
    <name>RarDestination</name>
    <message>
        <source>No such directory: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the folder exactly as typed.</extracomment>
        <translation>Pasta inexistente: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the name as typed, trimmed.</extracomment>
        <translation>Nome inválido: %1</translation>
    </message>
    <message>
        <source>Something named %1 is already there.</source>
        <extracomment>Problem line of the RAR sheet; %1 is the archive&apos;s file name.</extracomment>
        <translation>Já existe algo chamado %1 aqui.</translation>
    </message>
</context>
<context>
    <name>RarRequest</name>
    <message>
        <source>Add %1 to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 is the item&apos;s name.
----------
Headline of the RAR sheet; %1 counts the folders.</extracomment>
        <translation>Adicionar %1 a um arquivo RAR</translation>
    </message>
    <message>
        <source>Add %1 (%2 bytes) to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 counts the items, %2 is the files&apos; size in bytes.</extracomment>
        <translation>Adicionar %1 (%2 bytes) a um arquivo RAR</translation>
    </message>
</context>
<context>
    <name>RawFileView</name>
    <message>
        <source>… truncated at %1 bytes</source>
        <extracomment>Ends a preview that shows only the start of a file; %1 is the number of bytes shown.</extracomment>
        <translation>… truncado em %1 bytes</translation>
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
        <translation>1 aplicativo</translation>
    </message>
    <message>
        <source>%1 apps</source>
        <extracomment>Under an Open With rule in the settings; %1 is how many applications it lists</extracomment>
        <translation>%1 aplicativos</translation>
    </message>
</context>
<context>
    <name>SFTPConnections</name>
    <message>
        <source>sudo · root on this computer</source>
        <extracomment>The host named in password questions of root mode, which runs through sudo on this computer.</extracomment>
        <translation>sudo · root neste computador</translation>
    </message>
</context>
<context>
    <name>SFTPSession</name>
    <message>
        <source>Could not start %1.</source>
        <extracomment>%1 is the path of the program that should have carried the connection.</extracomment>
        <translation>Não foi possível iniciar %1.</translation>
    </message>
    <message>
        <source>The file ended after %1 of its %2 bytes.</source>
        <extracomment>A download ended early; %1 is the bytes read, %2 the file&apos;s size as the host gave it.</extracomment>
        <translation>O arquivo terminou após %1 de seus %2 bytes.</translation>
    </message>
</context>
<context>
    <name>SQLAlerts</name>
    <message>
        <source>Connect Without Encryption</source>
        <extracomment>Button: log in although the server offers no encryption or its certificate was not checked</extracomment>
        <translation>Conectar sem criptografia</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <extracomment>Button: accept this one server certificate from now on</extracomment>
        <translation>Confiar neste certificado</translation>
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
        <translation>Entrar na conexão ou no banco de dados, ou mostrar as linhas da tabela</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Read the list again from the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ler a lista novamente do servidor</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Menu de comandos</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Abrir esta paleta</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Aumentar fonte</translation>
    </message>
    <message>
        <source>One point larger</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Um ponto maior</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Diminuir fonte</translation>
    </message>
    <message>
        <source>One point smaller</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Um ponto menor</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Tema, ordem dos nomes, fonte e cores das listas</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sair, como o F10 faz em todo commander</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Remover conexão…</translation>
    </message>
    <message>
        <source>Asks first. A connection only leaves this list; a table is dropped on the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Pergunta antes. Uma conexão apenas sai desta lista; uma tabela é excluída no servidor</translation>
    </message>
    <message>
        <source>Drop table…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Excluir tabela…</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mostrar linhas</translation>
    </message>
    <message>
        <source>The table under the cursor, page by page</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>A tabela sob o cursor, página por página</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Nova conexão…</translation>
    </message>
    <message>
        <source>MariaDB/MySQL, PostgreSQL, SQL Server or a SQLite file</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>MariaDB/MySQL, PostgreSQL, SQL Server ou um arquivo SQLite</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Editar conexão…</translation>
    </message>
    <message>
        <source>The connection under the cursor, or the one the navigator is in</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>A conexão sob o cursor, ou aquela em que o navegador está</translation>
    </message>
</context>
<context>
    <name>SQLError</name>
    <message>
        <source>%1 asks for the password itself, but its certificate was not checked: the password could reach someone in between. Nothing was sent. Connect from the list to decide, or set TLS to “Required, certificate verified”.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 pede a própria senha, mas o certificado dele não foi verificado: a senha poderia chegar a alguém no meio do caminho. Nada foi enviado. Conecte pela lista para decidir, ou defina o TLS como “Obrigatório, certificado verificado”.</translation>
    </message>
    <message>
        <source>%1 does not offer encryption, so the password would travel unprotected. Nothing was sent. Connect from the list to decide, or set TLS to Off for this connection.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 não oferece criptografia, então a senha trafegaria desprotegida. Nada foi enviado. Conecte pela lista para decidir, ou defina o TLS como Desligado para esta conexão.</translation>
    </message>
</context>
<context>
    <name>SQLLogEntry</name>
    <message>
        <source>Browse</source>
        <extracomment>Kind of a statement in the query history: reading a table&apos;s rows.</extracomment>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Kind of a statement in the query history: an edit, deletion or drop.</extracomment>
        <translation>Alteração</translation>
    </message>
    <message>
        <source>Catalog</source>
        <extracomment>Kind of a statement in the query history: listing databases, tables or columns.</extracomment>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Outcome of a statement in the query history that gave nothing to count.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>1 row</source>
        <extracomment>Outcome of a query in the query history.</extracomment>
        <translation>1 linha</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <extracomment>Outcome of a query in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 linhas</translation>
    </message>
    <message>
        <source>1 row affected</source>
        <extracomment>Outcome of a changing statement in the query history.</extracomment>
        <translation>1 linha afetada</translation>
    </message>
    <message>
        <source>%1 rows affected</source>
        <extracomment>Outcome of a changing statement in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 linhas afetadas</translation>
    </message>
</context>
<context>
    <name>SQLScriptFile</name>
    <message>
        <source>%1 is not a file; the SQL editor opens files only.</source>
        <extracomment>Why the SQL editor does not open an item; %1 is its name.</extracomment>
        <translation>%1 não é um arquivo; o editor SQL abre apenas arquivos.</translation>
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
        <translation>A consulta demorou demais e foi interrompida.</translation>
    </message>
    <message>
        <source>A value is larger than the %1 a preview reads.</source>
        <extracomment>A database value over the preview&apos;s size limit; %1 is the limit, as 64 MiB.</extracomment>
        <translation>Um valor é maior que os %1 que uma visualização lê.</translation>
    </message>
    <message>
        <source>The query needed too much memory and was stopped.</source>
        <extracomment>A database query needed more memory than a preview may use.</extracomment>
        <translation>A consulta precisou de memória demais e foi interrompida.</translation>
    </message>
    <message>
        <source>%1 has no rowid to write by.</source>
        <extracomment>%1 is a database table&apos;s name.</extracomment>
        <translation>%1 não tem rowid pelo qual gravar.</translation>
    </message>
    <message>
        <source>The database is open read-only.</source>
        <extracomment>Shown when a cell edit reaches a database opened only for reading.</extracomment>
        <translation>O banco de dados está aberto somente para leitura.</translation>
    </message>
</context>
<context>
    <name>SearchTitle</name>
    <message>
        <source>%1 in %2 — %3 found, searching…</source>
        <extracomment>Header of a running search: %1 what is searched for, %2 the folder, %3 the number found so far.</extracomment>
        <translation>%1 em %2 — %3 encontrados, pesquisando…</translation>
    </message>
    <message>
        <source>%1 in %2 — %3 found</source>
        <extracomment>Header of a finished search: %1 what was searched for, %2 the folder, %3 the number found.</extracomment>
        <translation>%1 em %2 — %3 encontrados</translation>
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
        <translation>A pasta para o estado do programa “%1” não pode ser criada: %2</translation>
    </message>
</context>
<context>
    <name>TLSMode</name>
    <message>
        <source>Off</source>
        <extracomment>Encryption of a database connection: none.</extracomment>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>When offered</source>
        <extracomment>Encryption of a database connection: used when the server offers it.</extracomment>
        <translation>Quando oferecido</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>Encryption of a database connection: required, the certificate not checked.</extracomment>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Required, certificate verified</source>
        <extracomment>Encryption of a database connection: required, with a certificate valid for the host.</extracomment>
        <translation>Obrigatório, certificado verificado</translation>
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
        <translation>A operação falhou</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that closes the failure alert</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 — copy to this computer first?</source>
        <extracomment>Title of the question before remote or archived items are copied here; %1 is the verb (&quot;Open&quot;)</extracomment>
        <translation>%1 — copiar para este computador primeiro?</translation>
    </message>
    <message>
        <source>Copy and %1</source>
        <extracomment>Button: copy the remote file locally, then open/run it; the argument is the verb</extracomment>
        <translation>Copiar e %1</translation>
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
        <translation>Dividir à esquerda e à direita</translation>
    </message>
    <message>
        <source>A second shell beside this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Um segundo shell ao lado deste, na mesma pasta</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Dividir em cima e embaixo</translation>
    </message>
    <message>
        <source>A second shell under this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Um segundo shell abaixo deste, na mesma pasta</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ir para o outro painel</translation>
    </message>
    <message>
        <source>The keys to the other half of a split terminal</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>O teclado vai para a outra metade de um terminal dividido</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Fechar painel</translation>
    </message>
    <message>
        <source>End this half of a split terminal; the other fills the tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Encerrar esta metade de um terminal dividido; a outra ocupa a aba</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Fonte do terminal no tamanho das listas</translation>
    </message>
    <message>
        <source>Back to the lists&apos; size (at least 12 pt)</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>De volta ao tamanho das listas (no mínimo 12 pt)</translation>
    </message>
    <message>
        <source>Increase terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Aumentar fonte do terminal</translation>
    </message>
    <message>
        <source>One point larger, every terminal tab; {⌘} + scroll does the same</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Um ponto maior, em todas as abas de terminal; {⌘} + rolagem faz o mesmo</translation>
    </message>
    <message>
        <source>Decrease terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Diminuir fonte do terminal</translation>
    </message>
    <message>
        <source>One point smaller, every terminal tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Um ponto menor, em todas as abas de terminal</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Tema, ordem dos nomes, fonte e cores das listas</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Sair, como o F10 faz em todo commander</translation>
    </message>
</context>
<context>
    <name>TextFilesPane</name>
    <message>
        <source>(default: %1)</source>
        <extracomment>The grammar menu&apos;s entry for no choice; %1 is the language the extension gives</extracomment>
        <translation>(padrão: %1)</translation>
    </message>
    <message>
        <source>(default)</source>
        <extracomment>The grammar menu&apos;s entry for no choice, for an extension no language claims</extracomment>
        <translation>(padrão)</translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Shown in the preview&apos;s find bar when the typed regular expression does not compile.</extracomment>
        <translation>Expressão regular inválida</translation>
    </message>
    <message>
        <source>Regular expression too complex for this text</source>
        <extracomment>Shown in the preview&apos;s find bar when the regular expression backtracks too much on this text.</extracomment>
        <translation>Expressão regular complexa demais para este texto</translation>
    </message>
</context>
<context>
    <name>TransferDestination</name>
    <message>
        <source>Destination must be an existing directory.</source>
        <extracomment>Problem under the copy/move destination field when several items meet a name or a non-folder.</extracomment>
        <translation>O destino deve ser uma pasta existente.</translation>
    </message>
    <message>
        <source>Missing file name in destination.</source>
        <extracomment>Problem under the copy/move destination field when the typed place is a root.</extracomment>
        <translation>Falta o nome do arquivo no destino.</translation>
    </message>
    <message>
        <source>Parent directory does not exist: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the missing folder.</extracomment>
        <translation>A pasta pai não existe: %1</translation>
    </message>
    <message>
        <source>Not a place: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed text.</extracomment>
        <translation>Não é um local: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed name.</extracomment>
        <translation>Nome inválido: %1</translation>
    </message>
</context>
<context>
    <name>TransferPlan</name>
    <message>
        <source>Moving %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Movendo %1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Copiando %1</translation>
    </message>
    <message>
        <source>Moving %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Movendo %1 itens</translation>
    </message>
    <message>
        <source>Copying %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Copiando %1 itens</translation>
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
        <translation>O certificado de %1 não foi verificado</translation>
    </message>
    <message>
        <source>%1 does not offer encryption</source>
        <extracomment>Title of the question before logging in to a server without encryption; %1 is the host</extracomment>
        <translation>%1 não oferece criptografia</translation>
    </message>
    <message>
        <source>The password for “%1” would go to a server whose certificate was not checked: anyone on the network between this computer and the server could pose as it and read the password. Connect only if you trust that network, or set TLS to “Required, certificate verified”.</source>
        <extracomment>Message of the question before a password goes to a server whose certificate was not checked; %1 is the saved connection&apos;s name</extracomment>
        <translation>A senha de “%1” iria para um servidor cujo certificado não foi verificado: qualquer pessoa na rede entre este computador e o servidor poderia se passar por ele e ler a senha. Conecte somente se confiar nessa rede, ou defina o TLS como “Obrigatório, certificado verificado”.</translation>
    </message>
    <message>
        <source>The password for “%1” and everything you read or write there would travel unprotected: anyone on the network between this computer and the server could read it. It can also mean someone is interfering with the connection. Connect only if you know this server works without encryption.</source>
        <extracomment>Message of the question before logging in to a server without encryption; %1 is the saved connection&apos;s name</extracomment>
        <translation>A senha de “%1” e tudo o que você ler ou gravar lá trafegariam desprotegidos: qualquer pessoa na rede entre este computador e o servidor poderia lê-los. Isso também pode significar que alguém está interferindo na conexão. Conecte somente se souber que este servidor funciona sem criptografia.</translation>
    </message>
</context>
<context>
    <name>UpdateAlerts</name>
    <message>
        <source>Download</source>
        <extracomment>Button of the alert about a newer release: opens its download page.</extracomment>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the alert about a newer release: does nothing.</extracomment>
        <translation>Mais tarde</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The check tells the website this version and the app&apos;s language — nothing else.</source>
        <extracomment>Says what the update check sends; in the settings and the About window.</extracomment>
        <translation>A verificação informa ao site esta versão e o idioma do aplicativo — nada mais.</translation>
    </message>
    <message>
        <source>Quondeck is up to date</source>
        <extracomment>Title of the alert when no newer release exists.</extracomment>
        <translation>O Quondeck está atualizado</translation>
    </message>
    <message>
        <source>Version %1 is the newest available.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>A versão %1 é a mais recente disponível.</translation>
    </message>
    <message>
        <source>Quondeck %1 is available</source>
        <extracomment>Title of the alert about a newer release; %1 is its version.</extracomment>
        <translation>O Quondeck %1 está disponível</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>Você tem a versão %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <extracomment>Title of the alert when the update check failed.</extracomment>
        <translation>Não foi possível procurar atualizações</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer as expected. Check your connection and try again later.</source>
        <extracomment>Text of that alert, followed by the reason.</extracomment>
        <translation>O site não respondeu como esperado. Verifique sua conexão e tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>UpdateError</name>
    <message>
        <source>The website answered with status %1.</source>
        <extracomment>Why an update check failed; %1 is an HTTP status code such as 404.</extracomment>
        <translation>O site respondeu com o status %1.</translation>
    </message>
    <message>
        <source>The website&apos;s answer is not a release description: %1</source>
        <extracomment>Why an update check failed; %1 says what is wrong with the answer.</extracomment>
        <translation>A resposta do site não é uma descrição de versão: %1</translation>
    </message>
    <message>
        <source>The website&apos;s answer is longer than 64 KB.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>A resposta do site tem mais de 64 KB.</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer in time.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>O site não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The website&apos;s certificate is not trusted: %1</source>
        <extracomment>Why an update check failed; %1 is the system&apos;s reason.</extracomment>
        <translation>O certificado do site não é confiável: %1</translation>
    </message>
    <message>
        <source>The website asked for a password.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>O site pediu uma senha.</translation>
    </message>
</context>
<context>
    <name>VolumeError</name>
    <message>
        <source>%1 is not a volume that can be ejected.</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>%1 não é um volume que possa ser ejetado.</translation>
    </message>
    <message>
        <source>No program to unmount %1 was found (udisksctl or umount).</source>
        <extracomment>%1 is the mount path of a volume; udisksctl and umount are programs</extracomment>
        <translation>Nenhum programa para desmontar %1 foi encontrado (udisksctl ou umount).</translation>
    </message>
    <message>
        <source>The volume at %1 could not be unmounted.</source>
        <extracomment>%1 is the mount path of a volume</extracomment>
        <translation>O volume em %1 não pôde ser desmontado.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quondeck is running but does not answer; the files were not opened.
</source>
        <extracomment>Printed by a later launch when the running program holds its socket but never replies.</extracomment>
        <translation>O Quondeck está em execução, mas não responde; os arquivos não foram abertos.
</translation>
    </message>
</context>
<context>
    <name>quon::AboutWindow</name>
    <message>
        <source>About Quondeck</source>
        <extracomment>Title of the About window</extracomment>
        <translation>Sobre o Quondeck</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the program&apos;s name in the About window; %1 is the version.</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Thanks for your support to keep creating products of exceptional quality.</source>
        <extracomment>The thanks on the About window&apos;s support plate.</extracomment>
        <translation>Obrigado pelo seu apoio para continuarmos criando produtos de qualidade excepcional.</translation>
    </message>
    <message>
        <source>Support Independent Software…</source>
        <extracomment>The button on the About window&apos;s support plate; opens the website&apos;s support page.</extracomment>
        <translation>Apoie o software independente…</translation>
    </message>
    <message>
        <source>Acknowledgements…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>Agradecimentos…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Website</source>
        <extracomment>Button of the About window; opens the website&apos;s start page.</extracomment>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>quon::AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <extracomment>Title of the acknowledgements window</extracomment>
        <translation>Agradecimentos</translation>
    </message>
</context>
<context>
    <name>quon::AppChooser</name>
    <message>
        <source>Choose an Application</source>
        <extracomment>Title of the dialog that picks an application</extracomment>
        <translation>Escolher um aplicativo</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the filter field of the application chooser</extracomment>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Confirm button of the application chooser</extracomment>
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>quon::AppMenus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>New Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Nova aba</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Fechar aba</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Sair do Quondeck</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>Menu item</extracomment>
        <translation>Localizar…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <extracomment>Menu item</extracomment>
        <translation>Localizar próximo</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <extracomment>Menu item</extracomment>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>Settings…</source>
        <extracomment>Menu item that opens the settings window</extracomment>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Mostrar próxima aba</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Mostrar aba anterior</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <extracomment>Menu title: the commands of the selected tab</extracomment>
        <translation>&amp;Comandos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Quondeck Help</source>
        <extracomment>Help menu item: the program&apos;s documentation on its website</extracomment>
        <translation>Ajuda do Quondeck</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <extracomment>Help menu item</extracomment>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Privacy and Warranty</source>
        <extracomment>Help menu item</extracomment>
        <translation>Privacidade e garantia</translation>
    </message>
    <message>
        <source>Quondeck Website</source>
        <extracomment>Help menu item</extracomment>
        <translation>Site do Quondeck</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Help menu item</extracomment>
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>About Quondeck</source>
        <extracomment>Help menu item</extracomment>
        <translation>Sobre o Quondeck</translation>
    </message>
</context>
<context>
    <name>quon::AppModel</name>
    <message>
        <source>Open the archive</source>
        <extracomment>Verb: opening an archive that lies on a host or inside another archive, asked before copying it here</extracomment>
        <translation>Abrir o arquivo compactado</translation>
    </message>
    <message>
        <source>Cannot copy into an archive.</source>
        <extracomment>A copy refused because the other panel shows the inside of an archive.
----------
A copy or move whose destination lies inside an archive.</extracomment>
        <translation>Não é possível copiar para dentro de um arquivo compactado.</translation>
    </message>
    <message>
        <source>Move operations on archives are not supported yet.</source>
        <extracomment>A move refused because an archive is involved.
----------
A move out of an archive.</extracomment>
        <translation>Operações de mover em arquivos compactados ainda não são suportadas.</translation>
    </message>
    <message>
        <source>Cannot delete files inside archives.</source>
        <extracomment>A deletion refused because the panel shows the inside of an archive.</extracomment>
        <translation>Não é possível excluir arquivos dentro de arquivos compactados.</translation>
    </message>
    <message>
        <source>Cannot create folders inside archives.</source>
        <extracomment>New folder refused inside an archive.</extracomment>
        <translation>Não é possível criar pastas dentro de arquivos compactados.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Verb: opening remote or archived files, asked before copying them here</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cannot drop into an archive.</source>
        <extracomment>Files dropped onto the inside of an archive.</extracomment>
        <translation>Não é possível soltar dentro de um arquivo compactado.</translation>
    </message>
    <message>
        <source>temporary folder</source>
        <extracomment>Where a local copy of remote or archived items goes, as the operations window shows it.</extracomment>
        <translation>pasta temporária</translation>
    </message>
    <message>
        <source>Creating %1…</source>
        <extracomment>Busy banner of a panel; %1 is the new folder&apos;s name as typed.</extracomment>
        <translation>Criando %1…</translation>
    </message>
    <message>
        <source>Cannot rename entries inside archives.</source>
        <extracomment>A rename refused inside an archive.</extracomment>
        <translation>Não é possível renomear entradas dentro de arquivos compactados.</translation>
    </message>
    <message>
        <source>Renaming %1…</source>
        <extracomment>Busy banner of a panel; %1 is the item&apos;s current name.</extracomment>
        <translation>Renomeando %1…</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Excluindo %1</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Excluindo %1 itens</translation>
    </message>
    <message>
        <source>Moving to Trash %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Movendo para a Lixeira %1</translation>
    </message>
    <message>
        <source>Moving to Trash %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Movendo para a Lixeira %1 itens</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationPicker</name>
    <message>
        <source>Choose…</source>
        <extracomment>Button that opens the application chooser</extracomment>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that goes back to the default application</extracomment>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationsPane</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>Encontrado automaticamente</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Section of the Applications settings pane</extracomment>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>The system default for each file</source>
        <extracomment>What the editor row shows while no application is chosen</extracomment>
        <translation>O padrão do sistema para cada arquivo</translation>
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
        <translation>&quot;Adicionar a arquivo RAR…&quot; no menu de contexto o executa, assim como excluir dentro de um .rar; usa o primeiro rar do PATH quando não houver nenhum aqui. Sem ele, &quot;Adicionar a arquivo RAR…&quot; não é mostrado.</translation>
    </message>
    <message>
        <source>rar tool:</source>
        <extracomment>Label of the rar tool&apos;s path</extracomment>
        <translation>Ferramenta rar:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install imagemagick, or set the path above.</source>
        <extracomment>Note under ImageMagick&apos;s path when no magick or convert is found</extracomment>
        <translation>Não encontrado. Instale-o com apt install imagemagick ou defina o caminho acima.</translation>
    </message>
    <message>
        <source>ImageMagick:</source>
        <extracomment>Label of ImageMagick&apos;s path</extracomment>
        <translation>ImageMagick:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Note under Ghostscript&apos;s path when no gs is found</extracomment>
        <translation>Não encontrado. Instale-o com apt install ghostscript ou defina o caminho acima.</translation>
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
        <translation>Exclua dentro de um arquivo compactado por vez.</translation>
    </message>
    <message>
        <source>Cannot delete inside a copy: the change would not reach %1.</source>
        <extracomment>%1 is where the archive shown from a local copy came from.</extracomment>
        <translation>Não é possível excluir dentro de uma cópia: a alteração não chegaria a %1.</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the entry&apos;s name.</extracomment>
        <translation>Excluindo %1</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of entries.</extracomment>
        <translation>Excluindo %1 itens</translation>
    </message>
</context>
<context>
    <name>quon::AskpassSheet</name>
    <message>
        <source>Dismiss</source>
        <extracomment>Askpass sheet: the one button of a notice from ssh, which closes it.</extracomment>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Askpass sheet: button that answers nothing; ssh, sudo or git then stops asking.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Trust and Connect</source>
        <extracomment>Askpass sheet: button that trusts an unknown host key.</extracomment>
        <translation>Confiar e conectar</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Askpass sheet: button that sends what was typed.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unknown host</source>
        <extracomment>Askpass sheet title for a host key that is not yet trusted.</extracomment>
        <translation>Host desconhecido</translation>
    </message>
    <message>
        <source>git asks</source>
        <extracomment>Askpass sheet title when git asks for a user name.</extracomment>
        <translation>O git pergunta</translation>
    </message>
    <message>
        <source>sudo asks</source>
        <extracomment>Askpass sheet title when sudo asks for the password for root mode.</extracomment>
        <translation>O sudo pergunta</translation>
    </message>
    <message>
        <source>ssh asks</source>
        <extracomment>Askpass sheet title when ssh asks for a password or passphrase.</extracomment>
        <translation>O ssh pergunta</translation>
    </message>
    <message>
        <source>Trust this key and connect? It is added to ~/.ssh/known_hosts.</source>
        <extracomment>Askpass sheet: the question under the fingerprint of an unknown host key.</extracomment>
        <translation>Confiar nesta chave e conectar? Ela será adicionada a ~/.ssh/known_hosts.</translation>
    </message>
</context>
<context>
    <name>quon::ClipboardCopy</name>
    <message>
        <source>Copying %1 to the clipboard…</source>
        <extracomment>Busy banner while a file goes to the clipboard; %1 is its name.</extracomment>
        <translation>Copiando %1 para a área de transferência…</translation>
    </message>
    <message numerus="yes">
        <source>Copying %n items to the clipboard…</source>
        <extracomment>Busy banner while files go to the clipboard; %n is how many.</extracomment>
        <translation>
            <numerusform>Copiando %n item para a área de transferência…</numerusform>
            <numerusform>Copiando %n itens para a área de transferência…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::ColoursPane</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the Colours settings pane: the file lists and previews</extracomment>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Section of the Colours settings pane</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Label of the terminal colour presets</extracomment>
        <translation>Predefinições:</translation>
    </message>
    <message>
        <source>Background:</source>
        <extracomment>Label of the terminal&apos;s background colour</extracomment>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the terminal&apos;s text colour</extracomment>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>A preset, or a colour of your own — also from a right-click on the pane, under Background Colour. The light and the dark theme each keep their own: these are the current theme&apos;s. Every tab changes at once; the text turns dark or light with the background.</source>
        <extracomment>Note at the foot of the Colours settings pane.</extracomment>
        <translation>Uma predefinição ou uma cor sua — também pelo clique com o botão direito no painel, em Cor de fundo. O tema claro e o escuro guardam cada um as suas: estas são as do tema atual. Todas as abas mudam na hora; o texto fica escuro ou claro conforme o fundo.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that clears the current theme&apos;s pane and terminal colours</extracomment>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>The pane colour menu&apos;s entry for the theme&apos;s own background</extracomment>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The pane colour menu&apos;s entry for a colour that is no preset</extracomment>
        <translation>Personalizada</translation>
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
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Type to filter…</source>
        <extracomment>Placeholder of the command palette&apos;s filter field.</extracomment>
        <translation>Digite para filtrar…</translation>
    </message>
</context>
<context>
    <name>quon::ConnectSheet</name>
    <message>
        <source>recent</source>
        <extracomment>Connect sheet: marks a host in the list that was connected before.</extracomment>
        <translation>recente</translation>
    </message>
    <message>
        <source>Connect to SFTP Host</source>
        <extracomment>Connect sheet title</extracomment>
        <translation>Conectar a host SFTP</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. A password, a key&apos;s passphrase or a new host key is asked for here.</source>
        <extracomment>Connect sheet: how the connection is made</extracomment>
        <translation>Usa o ssh como o seu terminal: suas chaves, o agente e ~/.ssh/config. Uma senha, a frase secreta de uma chave ou uma nova chave de host são pedidas aqui.</translation>
    </message>
    <message>
        <source>user@host:port/path</source>
        <extracomment>Connect sheet: placeholder of the address field; the parts stay in English order</extracomment>
        <translation>usuário@host:porta/caminho</translation>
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
        <translation>Dê um nome a ela.</translation>
    </message>
    <message>
        <source>Choose the database file.</source>
        <extracomment>Connection sheet: no SQLite file chosen yet</extracomment>
        <translation>Escolha o arquivo do banco de dados.</translation>
    </message>
    <message>
        <source>Which host?</source>
        <extracomment>Connection sheet: the host field is empty</extracomment>
        <translation>Qual host?</translation>
    </message>
    <message>
        <source>Not a port.</source>
        <extracomment>Connection sheet: the port typed is not a number from 1 to 65535</extracomment>
        <translation>Não é uma porta.</translation>
    </message>
    <message>
        <source>Which SSH server?</source>
        <extracomment>Connection sheet: the SSH tunnel is on and its host is empty or not a host</extracomment>
        <translation>Qual servidor SSH?</translation>
    </message>
    <message>
        <source>saved in the keyring</source>
        <extracomment>Connection sheet: placeholder of the password field while a saved password is kept</extracomment>
        <translation>salva no chaveiro</translation>
    </message>
</context>
<context>
    <name>quon::ConnectionSheet</name>
    <message>
        <source>New Connection</source>
        <extracomment>Connection sheet title for a connection not saved yet</extracomment>
        <translation>Nova conexão</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <extracomment>Connection sheet title for a saved connection</extracomment>
        <translation>Editar conexão</translation>
    </message>
    <message>
        <source>Production, Shop (local)…</source>
        <extracomment>Connection sheet: placeholder of the name field</extracomment>
        <translation>Produção, Loja (local)…</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Connection sheet: label of the connection&apos;s name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Server</source>
        <extracomment>Connection sheet: label of the database kind (MariaDB, PostgreSQL…)</extracomment>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>/path/to/database.sqlite</source>
        <extracomment>Connection sheet: placeholder of the SQLite file&apos;s path</extracomment>
        <translation>/caminho/para/banco.sqlite</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Connection sheet: button that opens a file dialog for the SQLite file</extracomment>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Connection sheet: label of the SQLite file&apos;s path</extracomment>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>db.example.com or 192.0.2.10</source>
        <extracomment>Connection sheet: placeholder of the host field, a sample name and a sample address</extracomment>
        <translation>db.example.com ou 192.0.2.10</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>Connection sheet: label before the port field</extracomment>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Connection sheet: label of the server&apos;s host</extracomment>
        <translation>Host</translation>
    </message>
    <message>
        <source>empty lists them all</source>
        <extracomment>Connection sheet: placeholder of the database field</extracomment>
        <translation>vazio lista todos</translation>
    </message>
    <message>
        <source>Database</source>
        <extracomment>Connection sheet: label of the database to open</extracomment>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Connection sheet: label of the login&apos;s user name</extracomment>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>Connection sheet: label of the login&apos;s password</extracomment>
        <translation>Senha</translation>
    </message>
    <message>
        <source>The certificate is not checked: a server that asks for the password itself gets it only after you agree.</source>
        <extracomment>Connection sheet: under the TLS menu for &quot;When offered&quot; and &quot;Required&quot;</extracomment>
        <translation>O certificado não é verificado: um servidor que pede a própria senha só a recebe depois que você concordar.</translation>
    </message>
    <message>
        <source>TLS</source>
        <extracomment>Connection sheet: label of the encryption menu</extracomment>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Connect through an SSH server</source>
        <extracomment>Connection sheet: the checkbox that turns the SSH tunnel on</extracomment>
        <translation>Conectar através de um servidor SSH</translation>
    </message>
    <message>
        <source>SSH tunnel</source>
        <extracomment>Connection sheet: label of the SSH tunnel checkbox</extracomment>
        <translation>Túnel SSH</translation>
    </message>
    <message>
        <source>user@host:port</source>
        <extracomment>Connection sheet: placeholder of the SSH server field; the parts stay in English order</extracomment>
        <translation>usuário@host:porta</translation>
    </message>
    <message>
        <source>Hosts in ~/.ssh/config</source>
        <extracomment>Connection sheet: tooltip of the button that lists the hosts of the user&apos;s ssh configuration</extracomment>
        <translation>Hosts em ~/.ssh/config</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. Host and port above are the database as the SSH server reaches it: 127.0.0.1 when both run on the same machine.</source>
        <extracomment>Connection sheet: under the SSH server field</extracomment>
        <translation>Usa o ssh como o seu terminal: suas chaves, o agente e ~/.ssh/config. Host e porta acima são o banco de dados como o servidor SSH o alcança: 127.0.0.1 quando ambos rodam na mesma máquina.</translation>
    </message>
    <message>
        <source>SSH server</source>
        <extracomment>Connection sheet: label of the SSH server&apos;s address</extracomment>
        <translation>Servidor SSH</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Connection sheet: tries the connection without saving it</extracomment>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Connection sheet: closes it without saving</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Connection sheet: stores the connection and closes the sheet</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Choose the database file</source>
        <extracomment>Connection sheet: title of the dialog that picks the SQLite file</extracomment>
        <translation>Escolha o arquivo do banco de dados</translation>
    </message>
    <message>
        <source>Opening…</source>
        <extracomment>Connection sheet: while the test opens a SQLite file</extracomment>
        <translation>Abrindo…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Connection sheet: while the test connects; %1 the connection in one line</extracomment>
        <translation>Conectando a %1…</translation>
    </message>
</context>
<context>
    <name>quon::ConversionBatches</name>
    <message>
        <source>ImageMagick was not found. Install it with apt install imagemagick.</source>
        <extracomment>&quot;apt install imagemagick&quot; is a command and stays as it is.</extracomment>
        <translation>O ImageMagick não foi encontrado. Instale-o com apt install imagemagick.</translation>
    </message>
    <message>
        <source>Converting %1 to %2</source>
        <extracomment>Operation title; %1 is the picture&apos;s file name, %2 the format, such as JPG.</extracomment>
        <translation>Convertendo %1 para %2</translation>
    </message>
    <message>
        <source>Converting %1 pictures to %2</source>
        <extracomment>Operation title; %1 is the number of pictures, %2 the format, such as JPG.</extracomment>
        <translation>Convertendo %1 imagens para %2</translation>
    </message>
    <message>
        <source>Ghostscript was not found. Install it with apt install ghostscript.</source>
        <extracomment>&quot;apt install ghostscript&quot; is a command and stays as it is.</extracomment>
        <translation>O Ghostscript não foi encontrado. Instale-o com apt install ghostscript.</translation>
    </message>
    <message>
        <source>Compressing %1 — %2</source>
        <extracomment>Operation title; %1 is the document&apos;s file name, %2 the preset&apos;s name.</extracomment>
        <translation>Compactando %1 — %2</translation>
    </message>
    <message>
        <source>Compressing %1 PDFs — %2</source>
        <extracomment>Operation title; %1 is the number of documents, %2 the preset&apos;s name.</extracomment>
        <translation>Compactando %1 PDFs — %2</translation>
    </message>
</context>
<context>
    <name>quon::DataTreeModel</name>
    <message numerus="yes">
        <source>%Ln keys</source>
        <extracomment>Data tree: an object&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln chave</numerusform>
            <numerusform>%Ln chaves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Data tree: an array&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::DataTreeView</name>
    <message>
        <source>Nothing in this file reads as %1.</source>
        <extracomment>The data tree&apos;s one row when a file gives no tree; %1 is the format, as JSON.</extracomment>
        <translation>Nada neste arquivo pode ser lido como %1.</translation>
    </message>
</context>
<context>
    <name>quon::DatabaseToolControls</name>
    <message>
        <source>Inside an archive or on a host the database is a copy and can&apos;t be edited</source>
        <extracomment>Preview tool bar: why the edit button is off for a database that is a copy.</extracomment>
        <translation>Dentro de um arquivo compactado ou em um host, o banco de dados é uma cópia e não pode ser editado</translation>
    </message>
    <message>
        <source>Back to read-only</source>
        <extracomment>Preview tool bar: ends editing a SQLite file&apos;s cells</extracomment>
        <translation>Voltar a somente leitura</translation>
    </message>
    <message>
        <source>Edit cells: double-click one, Return writes it to the file</source>
        <extracomment>Preview tool bar: the edit button of a database file.</extracomment>
        <translation>Editar células: clique duas vezes em uma, Return a grava no arquivo</translation>
    </message>
</context>
<context>
    <name>quon::DesktopActions</name>
    <message>
        <source>No file manager on this desktop answers (org.freedesktop.FileManager1).</source>
        <extracomment>Alert text when no program on the desktop takes file-manager requests.</extracomment>
        <translation>Nenhum gerenciador de arquivos deste ambiente de trabalho responde (org.freedesktop.FileManager1).</translation>
    </message>
    <message>
        <source>The file manager did not answer.</source>
        <extracomment>Alert text when the desktop&apos;s file manager gave no answer in time.</extracomment>
        <translation>O gerenciador de arquivos não respondeu.</translation>
    </message>
</context>
<context>
    <name>quon::DiffSession</name>
    <message>
        <source>Diff: </source>
        <extracomment>Title of a diff window of two files.</extracomment>
        <translation>Comparação: </translation>
    </message>
    <message>
        <source>Diff (recursive): </source>
        <extracomment>Title of a diff window of two folders compared every level down.</extracomment>
        <translation>Comparação (recursiva): </translation>
    </message>
    <message>
        <source>Diff (not recursive): </source>
        <extracomment>Title of a diff window of two folders compared on their first level.</extracomment>
        <translation>Comparação (não recursiva): </translation>
    </message>
    <message>
        <source>Running diff…</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Executando diff…</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Truncated at %1 bytes</source>
        <extracomment>Status of a diff window: %1 is the byte limit.</extracomment>
        <translation>Truncado em %1 bytes</translation>
    </message>
    <message>
        <source>Identical</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Idênticos</translation>
    </message>
    <message>
        <source>diff exited with %1</source>
        <extracomment>Status of a diff window: %1 is diff&apos;s exit status.</extracomment>
        <translation>O diff terminou com %1</translation>
    </message>
    <message>
        <source>Different</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Diferentes</translation>
    </message>
    <message>
        <source>No differences.</source>
        <extracomment>A diff window&apos;s text when two folders hold the same.</extracomment>
        <translation>Nenhuma diferença.</translation>
    </message>
</context>
<context>
    <name>quon::DiffWindow</name>
    <message>
        <source>Smaller text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>Texto menor (%1)</translation>
    </message>
    <message>
        <source>Larger text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>Texto maior (%1)</translation>
    </message>
    <message>
        <source>Text size of the list (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is the key that resets the size, such as &quot;Ctrl+Alt+0&quot;.</extracomment>
        <translation>Tamanho do texto da lista (%1)</translation>
    </message>
</context>
<context>
    <name>quon::EditToolControls</name>
    <message>
        <source>Stop editing</source>
        <extracomment>Preview tool bar: the edit button while the preview is being edited</extracomment>
        <translation>Parar de editar</translation>
    </message>
    <message>
        <source>Edit the file here</source>
        <extracomment>Preview tool bar: the edit button while the preview is read-only</extracomment>
        <translation>Editar o arquivo aqui</translation>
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
        <translation>Digitar insere bytes; clique para sobrescrevê-los</translation>
    </message>
    <message>
        <source>Typing overwrites bytes; click to insert them instead</source>
        <extracomment>Hex editor: the typing mode button while typing overwrites.</extracomment>
        <translation>Digitar sobrescreve bytes; clique para inseri-los</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Preview tool bar: the save button&apos;s help; the key follows in parentheses</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <extracomment>Preview tool bar: the save button while the edit has no unsaved changes</extracomment>
        <translation>Nada para salvar</translation>
    </message>
    <message>
        <source>Changed on disk by someone else since it was read. Click to drop your changes and read it again; saving asks first.</source>
        <extracomment>Preview tool bar: the warning that the file changed on disk while it was edited.</extracomment>
        <translation>Alterado no disco por outra pessoa desde que foi lido. Clique para descartar suas alterações e lê-lo novamente; salvar pergunta antes.</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchEntry</name>
    <message>
        <source>Not a folder to search in: %1</source>
        <extracomment>Find Files was given a folder text that names no place; %1 is that text.</extracomment>
        <translation>Não é uma pasta onde pesquisar: %1</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchSheet</name>
    <message>
        <source>Contains</source>
        <extracomment>Find Files name mode: the text is a part of the name.</extracomment>
        <translation>Contém</translation>
    </message>
    <message>
        <source>Wildcards</source>
        <extracomment>Find Files name mode: shell wildcards such as *.jpg.</extracomment>
        <translation>Curingas</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <extracomment>Find Files name mode.</extracomment>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Find Files: search the content as text</extracomment>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Hex Bytes</source>
        <extracomment>Find Files content mode: the content is bytes written in hex.</extracomment>
        <translation>Bytes hexadecimais</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <extracomment>Find Files toggle for the name.
----------
Find Files toggle for the content.</extracomment>
        <translation>Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>Search inside archives (zip, tar, 7z, rar…)</source>
        <extracomment>Find Files option.</extracomment>
        <translation>Pesquisar dentro de arquivos compactados (zip, tar, 7z, rar…)</translation>
    </message>
    <message>
        <source>Include hidden files</source>
        <extracomment>Find Files option.</extracomment>
        <translation>Incluir arquivos ocultos</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The Find Files sheet&apos;s confirming button.</extracomment>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Find Files</source>
        <extracomment>Title of the Find Files sheet.</extracomment>
        <translation>Localizar arquivos</translation>
    </message>
    <message>
        <source>Search in:</source>
        <extracomment>Find Files row label: the folder to search.</extracomment>
        <translation>Pesquisar em:</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Placeholder of the Find Files folder field.</extracomment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Find Files button that shows a folder chooser.</extracomment>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Find Files row label: the name pattern.</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Containing:</source>
        <extracomment>Find Files row label: the content pattern.</extracomment>
        <translation>Contendo:</translation>
    </message>
    <message>
        <source>Say where to search.</source>
        <extracomment>Find Files problem: the folder field is empty.</extracomment>
        <translation>Diga onde pesquisar.</translation>
    </message>
    <message>
        <source>Part of the name (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Contains mode.</extracomment>
        <translation>Parte do nome (vazio: todos os arquivos)</translation>
    </message>
    <message>
        <source>*.jpg;*.png  (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Wildcards mode.</extracomment>
        <translation>*.jpg;*.png  (vazio: todos os arquivos)</translation>
    </message>
    <message>
        <source>Text inside the files (optional)</source>
        <extracomment>Placeholder of the Find Files content field in the Text mode.</extracomment>
        <translation>Texto dentro dos arquivos (opcional)</translation>
    </message>
    <message>
        <source>The results replace the active panel&apos;s list, each with its path; the other panel stays a folder to copy or move them to. Ctrl+R searches again, Backspace or .. goes back.</source>
        <extracomment>Find Files hint below the form.</extracomment>
        <translation>Os resultados substituem a lista do painel ativo, cada um com seu caminho; o outro painel continua sendo uma pasta para onde copiá-los ou movê-los. Ctrl+R pesquisa novamente, Backspace ou .. volta.</translation>
    </message>
    <message>
        <source>Search in</source>
        <extracomment>Title of the folder chooser of Find Files.</extracomment>
        <translation>Pesquisar em</translation>
    </message>
</context>
<context>
    <name>quon::FilteredListNotice</name>
    <message>
        <source>Show All</source>
        <extracomment>Filtered-list notice: shows every row again</extracomment>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Tooltip of the button that shows the whole list again.</extracomment>
        <translation>Limpar o filtro (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Filtered list: %1 of %2 items match “%3”</source>
        <extracomment>Above a filtered list: rows shown, rows in the folder, the filter text</extracomment>
        <translation>
            <numerusform>Lista filtrada: %1 de %2 item corresponde a “%3”</numerusform>
            <numerusform>Lista filtrada: %1 de %2 itens correspondem a “%3”</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::FindBar</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the find field under a text</extracomment>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Not found</source>
        <extracomment>Shown beside the find field when the text holds no match</extracomment>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button of the find bar: the match before</extracomment>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button of the find bar: the next match</extracomment>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Button that hides the find bar</extracomment>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>quon::FootBarView</name>
    <message>
        <source>Match case</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for upper and lower case.</extracomment>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for whole words.</extracomment>
        <translation>Somente palavras inteiras</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for regular expressions.</extracomment>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Folders too (Shift with + − * on the keypad)</source>
        <extracomment>The folder toggle of select by mask; + − * are the keypad&apos;s keys.</extracomment>
        <translation>Pastas também (Shift com + − * no teclado numérico)</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Foot bar: the quick filter&apos;s label</extracomment>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Foot bar: close button of the quick filter</extracomment>
        <translation>Limpar o filtro (Esc)</translation>
    </message>
    <message>
        <source>Select:</source>
        <extracomment>Foot bar: marking by mask</extracomment>
        <translation>Marcar:</translation>
    </message>
    <message>
        <source>Deselect:</source>
        <extracomment>Foot bar: unmarking by mask</extracomment>
        <translation>Desmarcar:</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <extracomment>Tooltip of the foot bar&apos;s close button.</extracomment>
        <translation>Cancelar (Esc)</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the foot bar&apos;s field while it filters the list.</extracomment>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Foot bar: the pattern typed is not a valid regular expression</extracomment>
        <translation>Expressão regular inválida</translation>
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
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Theme:</source>
        <extracomment>Label of the theme switch in the General settings pane</extracomment>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Sort numbers in names as numbers</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>Ordenar números nos nomes como números</translation>
    </message>
    <message>
        <source>On, as most file managers do: foto2 before foto10, but 0a before 01. Off, letter by letter as ls: 01 before 0a, but foto10 before foto2.</source>
        <extracomment>Note under the numeric sort check box</extracomment>
        <translation>Ligado, como faz a maioria dos gerenciadores de arquivos: foto2 antes de foto10, mas 0a antes de 01. Desligado, letra por letra como o ls: 01 antes de 0a, mas foto10 antes de foto2.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Ordenação</translation>
    </message>
    <message>
        <source>Ask before copying, moving or deleting</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>Perguntar antes de copiar, mover ou excluir</translation>
    </message>
    <message>
        <source>File operations</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Operações com arquivos</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Atualizações</translation>
    </message>
</context>
<context>
    <name>quon::GitBar</name>
    <message>
        <source>A repository&apos;s own settings can make git run commands on this computer. Until you trust it, Quondeck only reads its status, with those settings turned off; pull, commit and push would run them. Trust it only if you know where it came from: a folder out of an archive, a download or a disk someone gave you may not be what it looks like.</source>
        <extracomment>Tooltip of the git bar&apos;s trust banner.</extracomment>
        <translation>As configurações próprias de um repositório podem fazer o git executar comandos neste computador. Até que você confie nele, o Quondeck apenas lê o status, com essas configurações desativadas; pull, commit e push as executariam. Confie nele somente se souber de onde veio: uma pasta extraída de um arquivo compactado, um download ou um disco que alguém lhe deu pode não ser o que parece.</translation>
    </message>
    <message>
        <source>Repository: %1</source>
        <extracomment>Tooltip of the git bar&apos;s branch: %1 is the repository&apos;s folder.</extracomment>
        <translation>Repositório: %1</translation>
    </message>
    <message>
        <source>Stop Trusting This Repository</source>
        <extracomment>Context menu of the git bar&apos;s branch.</extracomment>
        <translation>Deixar de confiar neste repositório</translation>
    </message>
    <message>
        <source>Trust Repository</source>
        <extracomment>Button of the git bar&apos;s trust banner.</extracomment>
        <translation>Confiar no repositório</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>The git bar&apos;s banner in a repository that is not trusted.</extracomment>
        <translation>Pull, commit e push ficam desativados até você confiar neste repositório</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button of the git bar that stops a running git action.</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Everything git printed</source>
        <extracomment>Tooltip of a finished git run&apos;s summary in the git bar.</extracomment>
        <translation>Tudo o que o git imprimiu</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Tooltip of the button that removes a finished git run from the git bar.</extracomment>
        <translation>Dispensar</translation>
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
        <translation>Ctrl+Return faz o commit. Arquivos desmarcados ficam como estão, preparados ou não.</translation>
    </message>
    <message>
        <source>Ctrl+Return commits and pushes. Unticked files stay as they are, staged or not.</source>
        <extracomment>The commit sheet&apos;s note at its foot.</extracomment>
        <translation>Ctrl+Return faz o commit e o push. Arquivos desmarcados ficam como estão, preparados ou não.</translation>
    </message>
    <message>
        <source>Commit to %1</source>
        <extracomment>Title of the commit sheet: %1 is the branch.</extracomment>
        <translation>Commit em %1</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Ticks every change in the commit sheet.</extracomment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Unticks every change in the commit sheet.</extracomment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>staged</source>
        <extracomment>Beside a change in the commit sheet that is in git&apos;s index.</extracomment>
        <translation>preparado</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>Label of the commit message field.</extracomment>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>No remote to push to</source>
        <extracomment>Beside the commit buttons of a repository without a remote: no push is offered.</extracomment>
        <translation>Nenhum remoto para enviar</translation>
    </message>
    <message>
        <source>Push sets %1/%2 as upstream</source>
        <extracomment>Beside the commit buttons: %1 is the remote, %2 the branch a push gives an upstream.</extracomment>
        <translation>O push define %1/%2 como upstream</translation>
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
        <translation>%1 de %2 alterações</translation>
    </message>
</context>
<context>
    <name>quon::GitStatusSummary</name>
    <message>
        <source>Clean</source>
        <extracomment>The git bar&apos;s status of a working tree without changes.</extracomment>
        <translation>Limpo</translation>
    </message>
    <message>
        <source>Nothing to commit</source>
        <extracomment>Tooltip of &quot;Clean&quot; in the git bar.</extracomment>
        <translation>Nada para fazer commit</translation>
    </message>
    <message>
        <source>%1 — click to commit</source>
        <extracomment>Tooltip of the change count: %1 is the breakdown of the changes.</extracomment>
        <translation>%1 — clique para fazer commit</translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to push</source>
        <extracomment>Tooltip of the git bar&apos;s ahead count.</extracomment>
        <translation>
            <numerusform>%n commit para enviar</numerusform>
            <numerusform>%n commits para enviar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to pull</source>
        <extracomment>Tooltip of the git bar&apos;s behind count.</extracomment>
        <translation>
            <numerusform>%n commit para receber</numerusform>
            <numerusform>%n commits para receber</numerusform>
        </translation>
    </message>
    <message>
        <source>The repository has no remote to push to</source>
        <extracomment>Tooltip of &quot;no upstream&quot; in a repository without a remote.</extracomment>
        <translation>O repositório não tem remoto para enviar</translation>
    </message>
    <message>
        <source>Push sets one: git push -u %1 HEAD</source>
        <extracomment>Tooltip of &quot;no upstream&quot;: %1 is the remote a push sends the branch to.</extracomment>
        <translation>O push define um: git push -u %1 HEAD</translation>
    </message>
    <message>
        <source>no upstream</source>
        <extracomment>The git bar&apos;s note on a branch without upstream.</extracomment>
        <translation>sem upstream</translation>
    </message>
    <message>
        <source>%1 in conflict</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 em conflito</translation>
    </message>
    <message>
        <source>%1 modified</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 modificado(s)</translation>
    </message>
    <message>
        <source>%1 untracked</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 não rastreado(s)</translation>
    </message>
    <message>
        <source>%1 staged</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 preparado(s)</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <extracomment>The git bar&apos;s change count.</extracomment>
        <translation>%1 alterado(s)</translation>
    </message>
</context>
<context>
    <name>quon::HexView</name>
    <message>
        <source>Cut</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the hex editor that selects every byte</extracomment>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>quon::ImageInfoSheet</name>
    <message>
        <source>Copy All</source>
        <extracomment>Image information: copies every section as text</extracomment>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Image information: closes the sheet</extracomment>
        <translation>Fechar</translation>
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
        <translation>Mostrada em Converter para ▸ nas imagens. O resultado é gravado ao lado do original; nada é sobrescrito.</translation>
    </message>
    <message>
        <source>ImageMagick&apos;s default</source>
        <extracomment>What an image preset without its own quality uses</extracomment>
        <translation>Padrão do ImageMagick</translation>
    </message>
    <message>
        <source>Lanczos when resizing</source>
        <extracomment>Checkbox of an image preset&apos;s filter</extracomment>
        <translation>Lanczos ao redimensionar</translation>
    </message>
    <message>
        <source>Format:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Sharper downscaling; used only when a size is set.</source>
        <extracomment>Note under an image preset&apos;s filter</extracomment>
        <translation>Redução mais nítida; usado apenas quando um tamanho é definido.</translation>
    </message>
    <message>
        <source>pixels</source>
        <extracomment>Unit after an image preset&apos;s size fields</extracomment>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>quon::ImageToolControls</name>
    <message>
        <source>Zoom out</source>
        <extracomment>Preview tool bar: zooms the picture or PDF out; the zoom input follows in parentheses</extracomment>
        <translation>Reduzir zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the picture or PDF in; the zoom input follows in parentheses</extracomment>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Fit in the pane</source>
        <extracomment>Preview tool bar: fits the picture in the pane; the zoom input follows in parentheses</extracomment>
        <translation>Ajustar ao painel</translation>
    </message>
    <message>
        <source>Actual size: one image pixel per point</source>
        <extracomment>Preview tool bar: shows the picture at its own size.</extracomment>
        <translation>Tamanho real: um pixel da imagem por ponto</translation>
    </message>
    <message>
        <source>Rotate left (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>Girar à esquerda (o arquivo não é alterado)</translation>
    </message>
    <message>
        <source>Rotate right (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>Girar à direita (o arquivo não é alterado)</translation>
    </message>
    <message>
        <source>Image information and metadata</source>
        <extracomment>Preview tool bar: opens the picture&apos;s information sheet.</extracomment>
        <translation>Informações e metadados da imagem</translation>
    </message>
</context>
<context>
    <name>quon::KeyCap</name>
    <message>
        <source>Click, then press the new key</source>
        <extracomment>Tooltip of a key in the keyboard settings</extracomment>
        <translation>Clique e pressione a nova tecla</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <extracomment>Tooltip of the cross beside a key in the keyboard settings</extracomment>
        <translation>Remover esta tecla</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardEditing</name>
    <message>
        <source>%1 no longer types in the lists&apos; quick filter, and works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;K&quot;.</extracomment>
        <translation>%1 deixa de digitar no filtro rápido das listas e funciona enquanto uma lista tem o teclado.</translation>
    </message>
    <message>
        <source>%1 works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;Ctrl+K&quot;.</extracomment>
        <translation>%1 funciona enquanto uma lista tem o teclado.</translation>
    </message>
    <message>
        <source>%1 is the key of “%2”.</source>
        <extracomment>Question of the keyboard settings; %1 is a key, %2 the command that has it.</extracomment>
        <translation>%1 é a tecla de “%2”.</translation>
    </message>
    <message>
        <source>Give it to “%1” instead?</source>
        <extracomment>Question of the keyboard settings; %1 is the command being given the key.</extracomment>
        <translation>Dá-la a “%1” em vez disso?</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardPane</name>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that gives every command its default keys again</extracomment>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Search by name or by key</source>
        <extracomment>Placeholder of the keyboard settings&apos; search field</extracomment>
        <translation>Pesquisar por nome ou por tecla</translation>
    </message>
    <message>
        <source>Click a key and press the new one, or + to add another; Esc leaves it as it was. A command&apos;s first key with %1, or its first F-key, works wherever the keys are; its other keys, and the lists&apos; own, while a list has them.</source>
        <extracomment>Help under the keyboard settings&apos; list; %1 is the key that stands for the command key, &quot;Ctrl&quot;.</extracomment>
        <translation>Clique em uma tecla e pressione a nova, ou + para adicionar outra; Esc a deixa como estava. A primeira tecla de um comando com %1, ou sua primeira tecla F, funciona onde quer que esteja o teclado; as outras teclas, e as próprias das listas, enquanto uma lista tem o teclado.</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <extracomment>Shown over the keyboard settings&apos; list when the search finds nothing</extracomment>
        <translation>Nenhum comando corresponde.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <extracomment>Button of the question whether a key goes to another command</extracomment>
        <translation>Reatribuir</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardRow</name>
    <message>
        <source>Add a key</source>
        <extracomment>Tooltip of the button that adds a key to a command in the keyboard settings</extracomment>
        <translation>Adicionar uma tecla</translation>
    </message>
    <message>
        <source>Restore the default keys</source>
        <extracomment>Tooltip of the button that gives a command its default keys again</extracomment>
        <translation>Restaurar as teclas padrão</translation>
    </message>
</context>
<context>
    <name>quon::Keymap</name>
    <message>
        <source>That key moves the cursor or closes what is open, and stays as it is.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key that moves the cursor or closes.</extracomment>
        <translation>Essa tecla move o cursor ou fecha o que está aberto, e permanece como está.</translation>
    </message>
    <message>
        <source>That key belongs to the desktop or to the Edit menu.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key of the desktop or the Edit menu.</extracomment>
        <translation>Essa tecla pertence ao ambiente de trabalho ou ao menu Editar.</translation>
    </message>
    <message>
        <source>In a terminal tab only what is pressed with %1 reaches the app: the rest is the program&apos;s.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys that must be held, such as &quot;Ctrl+Shift&quot;.</extracomment>
        <translation>Em uma aba de terminal, só o que é pressionado com %1 chega ao aplicativo: o resto é do programa.</translation>
    </message>
    <message>
        <source>In a terminal tab that key is pressed as %1, which another command already has.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys, such as &quot;Ctrl+Alt+Shift&quot;.</extracomment>
        <translation>Em uma aba de terminal, essa tecla é pressionada como %1, que outro comando já tem.</translation>
    </message>
</context>
<context>
    <name>quon::LanguagePicker</name>
    <message>
        <source>Same as the system</source>
        <extracomment>The language picker&apos;s first entry: the interface follows the system&apos;s language.</extracomment>
        <translation>Igual ao sistema</translation>
    </message>
    <message>
        <source>The new language is used from the next time Quondeck opens.</source>
        <extracomment>Note under the interface language picker</extracomment>
        <translation>O novo idioma é usado a partir da próxima vez que o Quondeck abrir.</translation>
    </message>
    <message>
        <source>Restart Quondeck now?</source>
        <extracomment>Title of the question after the interface language was changed</extracomment>
        <translation>Reiniciar o Quondeck agora?</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the restart question: the new language waits for the next start.</extracomment>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <extracomment>Button of the restart question: quits and opens Quondeck again in the new language.</extracomment>
        <translation>Reiniciar agora</translation>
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
        <translation>Link para:</translation>
    </message>
    <message>
        <source>(not found)</source>
        <extracomment>Panel foot: the link&apos;s target doesn&apos;t exist</extracomment>
        <translation>(não encontrado)</translation>
    </message>
    <message>
        <source>Go to the target</source>
        <extracomment>Tooltip of the link bar&apos;s button that goes to where a link points.</extracomment>
        <translation>Ir para o destino</translation>
    </message>
</context>
<context>
    <name>quon::ListFontPane</name>
    <message>
        <source>List font</source>
        <extracomment>The one section of the List Font settings pane</extracomment>
        <translation>Fonte das listas</translation>
    </message>
    <message>
        <source>Font:</source>
        <extracomment>Label of the font family menu</extracomment>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <extracomment>Label of the font face menu</extracomment>
        <translation>Peso:</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>Unit after the list font size, in points</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Label of the list font size</extracomment>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Ctrl + scroll over a list changes the size too.</source>
        <extracomment>Note under the list font sample</extracomment>
        <translation>Ctrl + rolagem sobre uma lista também altera o tamanho.</translation>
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
        <translation>Volume</translation>
    </message>
    <message>
        <source>Exit Full Screen (Esc)</source>
        <extracomment>Tooltip of the media preview&apos;s full-screen button while the video is full screen.</extracomment>
        <translation>Sair da tela cheia (Esc)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <extracomment>Tooltip of the media preview&apos;s full-screen button.</extracomment>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Pause (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it plays.</extracomment>
        <translation>Pausar (Espaço)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it is paused.</extracomment>
        <translation>Reproduzir (Espaço)</translation>
    </message>
</context>
<context>
    <name>quon::MediaPreview</name>
    <message>
        <source>This file cannot be played.</source>
        <extracomment>Shown in the media preview in place of the player when the file cannot be played.</extracomment>
        <translation>Este arquivo não pode ser reproduzido.</translation>
    </message>
</context>
<context>
    <name>quon::MenuPreview</name>
    <message>
        <source>The menu will show</source>
        <extracomment>Heading over the picture of the Open With submenu</extracomment>
        <translation>O menu mostrará</translation>
    </message>
    <message>
        <source>Open With ▸</source>
        <extracomment>The file context menu&apos;s entry that the preview shows opened</extracomment>
        <translation>Abrir com ▸</translation>
    </message>
</context>
<context>
    <name>quon::NewFolderSheet</name>
    <message>
        <source>Create</source>
        <extracomment>Button of the new folder sheet.</extracomment>
        <translation>Criar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <extracomment>Title of the sheet that makes a folder.</extracomment>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Create in:  %1</source>
        <extracomment>Where the new folder goes; %1 is the folder&apos;s place.</extracomment>
        <translation>Criar em:  %1</translation>
    </message>
    <message>
        <source>Folder name</source>
        <extracomment>Placeholder of the new folder&apos;s name field.</extracomment>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>A name cannot contain path separators.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Um nome não pode conter separadores de caminho.</translation>
    </message>
    <message>
        <source>That name is taken by the filesystem.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Esse nome é reservado pelo sistema de arquivos.</translation>
    </message>
    <message>
        <source>Something with this name is already here.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Já existe algo com este nome aqui.</translation>
    </message>
</context>
<context>
    <name>quon::NewTabControl</name>
    <message>
        <source>New tab of another kind</source>
        <extracomment>Tooltip of the chevron beside the new-tab button</extracomment>
        <translation>Nova aba de outro tipo</translation>
    </message>
    <message>
        <source>New %1 tab, like the last one (%2 opens one like the selected)</source>
        <extracomment>Tooltip of the new-tab button; %1 is a kind of tab (&quot;Files&quot;), %2 the new-tab key, possibly empty</extracomment>
        <translation>Nova aba de %1, como a última (%2 abre uma como a selecionada)</translation>
    </message>
</context>
<context>
    <name>quon::NoRowsBanner</name>
    <message>
        <source>Clear Filter</source>
        <extracomment>Button of the SQL no-rows card: empty the filter and read the rows again</extracomment>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>No rows match the filter</source>
        <extracomment>Headline of the SQL card when the filter matched no row</extracomment>
        <translation>Nenhuma linha corresponde ao filtro</translation>
    </message>
    <message>
        <source>The table is empty</source>
        <extracomment>Headline of the SQL card when the table has no rows</extracomment>
        <translation>A tabela está vazia</translation>
    </message>
</context>
<context>
    <name>quon::OpenWithPane</name>
    <message>
        <source>New File Type</source>
        <extracomment>Sidebar title of an Open With rule that has no extension yet</extracomment>
        <translation>Novo tipo de arquivo</translation>
    </message>
    <message>
        <source>Add a file type</source>
        <extracomment>Tooltip of the button that adds an Open With rule</extracomment>
        <translation>Adicionar um tipo de arquivo</translation>
    </message>
    <message>
        <source>Remove the selected file type</source>
        <extracomment>Tooltip of the button that removes the selected Open With rule</extracomment>
        <translation>Remover o tipo de arquivo selecionado</translation>
    </message>
    <message>
        <source>Always</source>
        <extracomment>Sidebar section of the Open With pane: what every text file gets</extracomment>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Sidebar entry of the Open With pane: the text editors</extracomment>
        <translation>Arquivos de texto</translation>
    </message>
    <message>
        <source>By extension</source>
        <extracomment>Sidebar section of the Open With pane: the rules by file extension</extracomment>
        <translation>Por extensão</translation>
    </message>
</context>
<context>
    <name>quon::OperationRow</name>
    <message>
        <source>Stop — what was half copied is removed</source>
        <extracomment>Tooltip of the stop button of a running copy or move.</extracomment>
        <translation>Parar — o que foi copiado pela metade é removido</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <extracomment>Status of an operation that was stopped and is winding down.</extracomment>
        <translation>Parando…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 files</source>
        <extracomment>Files done of the total; %1 and %2 are numbers with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 de %2 arquivo</numerusform>
            <numerusform>%1 de %2 arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Files done while the total is not known yet.</extracomment>
        <translation>
            <numerusform>%1 arquivo</numerusform>
            <numerusform>%1 arquivos</numerusform>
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
        <translation>Pausado</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <extracomment>Transfer rate; %1 is a number with digit grouping.</extracomment>
        <translation>%1 bytes/s</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <extracomment>Time left of an operation that is about to end.</extracomment>
        <translation>faltam alguns segundos</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left in seconds.</extracomment>
        <translation>faltam cerca de %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left in minutes.</extracomment>
        <translation>faltam cerca de %1 min</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>Time left in hours and minutes.</extracomment>
        <translation>faltam cerca de %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>quon::OperationsWindow</name>
    <message>
        <source>Operations</source>
        <extracomment>Title of the window listing running copies and moves</extracomment>
        <translation>Operações</translation>
    </message>
</context>
<context>
    <name>quon::OverwriteSheet</name>
    <message>
        <source>directory</source>
        <extracomment>Overwrite sheet: this side is a directory</extracomment>
        <translation>pasta</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Size of one side of a name clash; %1 is the size with digit grouping.</extracomment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 bytes, same size</source>
        <extracomment>Size of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1 bytes, mesmo tamanho</translation>
    </message>
    <message>
        <source>%1 bytes, larger</source>
        <extracomment>Size of one side of a name clash, larger than the other side&apos;s.</extracomment>
        <translation>%1 bytes, maior</translation>
    </message>
    <message>
        <source>%1 bytes, smaller</source>
        <extracomment>Size of one side of a name clash, smaller than the other side&apos;s.</extracomment>
        <translation>%1 bytes, menor</translation>
    </message>
    <message>
        <source>%1, same time</source>
        <extracomment>Modification time of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1, mesma hora</translation>
    </message>
    <message>
        <source>%1, newer</source>
        <extracomment>Modification time of one side of a name clash, later than the other side&apos;s.</extracomment>
        <translation>%1, mais novo</translation>
    </message>
    <message>
        <source>%1, older</source>
        <extracomment>Modification time of one side of a name clash, earlier than the other side&apos;s.</extracomment>
        <translation>%1, mais antigo</translation>
    </message>
    <message>
        <source>Name conflict</source>
        <extracomment>Window title of the question about a name clash.</extracomment>
        <translation>Conflito de nomes</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Overwrite sheet: the row of the item being copied or moved.</extracomment>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Overwrite sheet: the row of the item already in the way.</extracomment>
        <translation>Destino</translation>
    </message>
    <message>
        <source>A directory cannot take the place of a file.</source>
        <extracomment>Overwrite sheet: why a folder cannot replace a file.</extracomment>
        <translation>Uma pasta não pode tomar o lugar de um arquivo.</translation>
    </message>
    <message>
        <source>A file cannot take the place of a directory.</source>
        <extracomment>Overwrite sheet: why a file cannot replace a folder.</extracomment>
        <translation>Um arquivo não pode tomar o lugar de uma pasta.</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Overwrite sheet button: leave this item out.</extracomment>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Skip all</source>
        <extracomment>Overwrite sheet button: leave out this and every later clash.</extracomment>
        <translation>Pular todos</translation>
    </message>
    <message>
        <source>Overwrite this one?</source>
        <extracomment>Overwrite sheet: the question for this one item.</extracomment>
        <translation>Sobrescrever este?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Overwrite sheet button: replace the item in the way.</extracomment>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>And all the rest, without asking:</source>
        <extracomment>Overwrite sheet: introduces the rules for every later clash of the operation.</extracomment>
        <translation>E todos os demais, sem perguntar:</translation>
    </message>
    <message>
        <source>Overwrite all</source>
        <extracomment>Overwrite sheet button: replace this and every later clash.</extracomment>
        <translation>Sobrescrever todos</translation>
    </message>
    <message>
        <source>Overwrite older</source>
        <extracomment>Overwrite sheet button: replace only older items, here and later.</extracomment>
        <translation>Sobrescrever mais antigos</translation>
    </message>
    <message>
        <source>Only where the source is newer than the file in the way</source>
        <extracomment>Tooltip of the &quot;Overwrite older&quot; button.</extracomment>
        <translation>Somente onde a origem for mais nova que o arquivo no caminho</translation>
    </message>
    <message>
        <source>If size differs</source>
        <extracomment>Overwrite sheet button: replace only items of another size, here and later.</extracomment>
        <translation>Se o tamanho diferir</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Overwrite sheet button: stop the whole operation.</extracomment>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Stop the whole operation here</source>
        <extracomment>Tooltip of the &quot;Abort&quot; button of the overwrite sheet.</extracomment>
        <translation>Parar toda a operação aqui</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <extracomment>Overwrite sheet heading; %1 is the name of the item in the way.</extracomment>
        <translation>%1 já existe</translation>
    </message>
    <message>
        <source>%1 is in the way</source>
        <extracomment>Overwrite sheet heading when a file meets a folder; %1 is the name.</extracomment>
        <translation>%1 está no caminho</translation>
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
        <translation>Número da página; digite um e pressione Return para ir até ela</translation>
    </message>
</context>
<context>
    <name>quon::PDFPresetDetail</name>
    <message>
        <source>Shown in Compress PDF ▸ on PDFs. Pictures are brought down to the resolution and saved as JPEG; text and drawings are kept. The copy is written beside the original; nothing is ever overwritten.</source>
        <extracomment>Explanation at the top of a PDF preset&apos;s editor</extracomment>
        <translation>Mostrada em Compactar PDF ▸ nos PDFs. As imagens são reduzidas à resolução e salvas como JPEG; textos e desenhos são mantidos. A cópia é gravada ao lado do original; nada é sobrescrito.</translation>
    </message>
    <message>
        <source>Keep those that need no resampling</source>
        <extracomment>Checkbox of a PDF preset: JPEG pictures at or below the resolution stay as they are</extracomment>
        <translation>Manter os que não precisam de reamostragem</translation>
    </message>
    <message>
        <source>Convert to greyscale</source>
        <extracomment>Checkbox of a PDF preset</extracomment>
        <translation>Converter para tons de cinza</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Pictures above it are resampled to it; those below are left at theirs. 72 is soft on a high-resolution screen, 150 is Acrobat&apos;s standard.</source>
        <extracomment>Note under a PDF preset&apos;s resolution</extracomment>
        <translation>Imagens acima dela são reamostradas para ela; as abaixo ficam na sua. 72 fica borrado em uma tela de alta resolução, 150 é o padrão do Acrobat.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>JPEGs:</source>
        <extracomment>Row label of a PDF preset&apos;s editor: what happens to JPEG pictures</extracomment>
        <translation>JPEGs:</translation>
    </message>
    <message>
        <source>They aren&apos;t compressed again: no further loss, a little less saved.</source>
        <extracomment>Note under a PDF preset&apos;s JPEG checkbox</extracomment>
        <translation>Eles não são compactados de novo: nenhuma perda adicional, um pouco menos de economia.</translation>
    </message>
    <message>
        <source>Colour:</source>
        <extracomment>Row label of a PDF preset&apos;s editor</extracomment>
        <translation>Cor:</translation>
    </message>
</context>
<context>
    <name>quon::PDFToolControls</name>
    <message>
        <source>Zoom out</source>
        <extracomment>Preview tool bar: zooms the PDF out; the zoom input follows in parentheses</extracomment>
        <translation>Reduzir zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the PDF in; the zoom input follows in parentheses</extracomment>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>One whole page in the pane, page by page</source>
        <extracomment>Preview tool bar: the PDF fit that shows one whole page at a time.</extracomment>
        <translation>Uma página inteira no painel, página por página</translation>
    </message>
    <message>
        <source>The page&apos;s width in the pane, pages scrolling on</source>
        <extracomment>Preview tool bar: the PDF fit that fills the pane&apos;s width.</extracomment>
        <translation>A largura da página no painel, com as páginas rolando</translation>
    </message>
    <message>
        <source>Previous page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s previous page.</extracomment>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s next page.</extracomment>
        <translation>Próxima página</translation>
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
        <translation>Pesquisando em %1…</translation>
    </message>
</context>
<context>
    <name>quon::PanelPreview</name>
    <message>
        <source>Only text and hex previews can be edited</source>
        <extracomment>Why the preview can&apos;t be edited: it shows no text.</extracomment>
        <translation>Apenas visualizações de texto e hexadecimais podem ser editadas</translation>
    </message>
    <message>
        <source>Inside an archive the file is a copy and can&apos;t be edited</source>
        <extracomment>Why the preview of a file inside an archive can&apos;t be edited.</extracomment>
        <translation>Dentro de um arquivo compactado, o arquivo é uma cópia e não pode ser editado</translation>
    </message>
    <message>
        <source>Couldn&apos;t save &quot;%1&quot;: %2</source>
        <extracomment>Alert after a failed save of the preview&apos;s edit; %1 is the file&apos;s name, %2 why.</extracomment>
        <translation>Não foi possível salvar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read &quot;%1&quot; again: %2</source>
        <extracomment>Alert after the edited file could not be read again; %1 is its name, %2 why.</extracomment>
        <translation>Não foi possível ler &quot;%1&quot; novamente: %2</translation>
    </message>
    <message>
        <source>Too large to preview from the host: </source>
        <extracomment>Panel error line for a remote file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>Grande demais para visualizar a partir do host: </translation>
    </message>
    <message>
        <source>Too large to preview: </source>
        <extracomment>Panel error line for a file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>Grande demais para visualizar: </translation>
    </message>
</context>
<context>
    <name>quon::PathHeader</name>
    <message>
        <source>This panel works as root, through sudo</source>
        <extracomment>Hover text of the badge of a panel that works as the superuser.</extracomment>
        <translation>Este painel trabalha como root, via sudo</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Shown for a moment after the panel&apos;s path went to the clipboard.</extracomment>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Double-click to copy the path</source>
        <extracomment>Hover text of a panel&apos;s path bar.</extracomment>
        <translation>Clique duas vezes para copiar o caminho</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Path bar menu: shows the panel&apos;s folder in the desktop&apos;s file manager.</extracomment>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
</context>
<context>
    <name>quon::PermanentDeleteSheet</name>
    <message>
        <source>CANNOT BE UNDONE</source>
        <extracomment>Badge of the permanent-delete sheet.</extracomment>
        <translation>NÃO PODE SER DESFEITO</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the permanent-delete sheet&apos;s list; %1 is the number of items not listed.</extracomment>
        <translation>e mais %1</translation>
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
        <translation>Escolher um arquivo ou pasta</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button of the dialog that picks a Quick Access place.</extracomment>
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>quon::PreferencesView</name>
    <message>
        <source>General</source>
        <extracomment>Settings pane</extracomment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>List Font</source>
        <extracomment>Settings pane</extracomment>
        <translation>Fonte das listas</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>Settings pane</extracomment>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Settings pane</extracomment>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Settings pane</extracomment>
        <translation>Arquivos de texto</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Settings pane</extracomment>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Settings pane</extracomment>
        <translation>Abrir com</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <extracomment>Settings pane</extracomment>
        <translation>Conversão de imagens</translation>
    </message>
    <message>
        <source>PDF Compression</source>
        <extracomment>Settings pane</extracomment>
        <translation>Compactação de PDF</translation>
    </message>
</context>
<context>
    <name>quon::PresetDetail</name>
    <message>
        <source>Name:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Name suffix:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Sufixo do nome:</translation>
    </message>
</context>
<context>
    <name>quon::PresetPane</name>
    <message>
        <source>Add a preset</source>
        <extracomment>Tooltip of the button that adds a preset</extracomment>
        <translation>Adicionar uma predefinição</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <extracomment>Tooltip of the button that removes the selected preset</extracomment>
        <translation>Remover a predefinição selecionada</translation>
    </message>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset up in the context menu</extracomment>
        <translation>Mais acima no menu</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset down in the context menu</extracomment>
        <translation>Mais abaixo no menu</translation>
    </message>
    <message>
        <source>Presets — in menu order</source>
        <extracomment>Heading of a converter&apos;s list of presets</extracomment>
        <translation>Predefinições — na ordem do menu</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button under a converter&apos;s presets that puts the built-in presets back in place of all</extracomment>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Add a preset with +.</source>
        <extracomment>What a converter&apos;s pane shows beside an empty preset list</extracomment>
        <translation>Adicione uma predefinição com +.</translation>
    </message>
    <message>
        <source>Pick a preset on the left.</source>
        <extracomment>What a converter&apos;s pane shows while no preset is selected</extracomment>
        <translation>Escolha uma predefinição à esquerda.</translation>
    </message>
</context>
<context>
    <name>quon::PreviewDragHandle</name>
    <message>
        <source>Drag the file shown</source>
        <extracomment>Preview tool bar: the icon that drags the previewed file elsewhere</extracomment>
        <translation>Arrastar o arquivo mostrado</translation>
    </message>
</context>
<context>
    <name>quon::PreviewEditor</name>
    <message>
        <source>Files over %1 can&apos;t be edited in the preview.</source>
        <extracomment>Why a file can&apos;t be edited in the preview; %1 is the largest size, like &quot;32.0 MB&quot;.</extracomment>
        <translation>Arquivos acima de %1 não podem ser editados na visualização.</translation>
    </message>
    <message>
        <source>Some of the text can&apos;t be written as %1, the file&apos;s encoding.</source>
        <extracomment>Why an edit can&apos;t be saved; %1 is the file&apos;s encoding, &quot;UTF-8&quot; or &quot;Latin-1&quot;.</extracomment>
        <translation>Parte do texto não pode ser gravada como %1, a codificação do arquivo.</translation>
    </message>
    <message>
        <source>A line of more than %1 characters can&apos;t be edited as text here; HEX can edit it.</source>
        <extracomment>Why a file can&apos;t be edited as text; %1 is the longest line allowed, in characters.</extracomment>
        <translation>Uma linha com mais de %1 caracteres não pode ser editada como texto aqui; o HEX pode editá-la.</translation>
    </message>
    <message>
        <source>The file no longer reads as UTF-8; HEX can edit it.</source>
        <extracomment>Why an edited file can&apos;t be read again as text.</extracomment>
        <translation>O arquivo não é mais lido como UTF-8; o HEX pode editá-lo.</translation>
    </message>
    <message>
        <source>Only a regular file can be edited in the preview.</source>
        <extracomment>Why an item can&apos;t be edited in the preview: it is a folder, a device or a pipe.</extracomment>
        <translation>Apenas um arquivo comum pode ser editado na visualização.</translation>
    </message>
</context>
<context>
    <name>quon::PreviewSearch</name>
    <message>
        <source>No results</source>
        <extracomment>Find bar of the preview</extracomment>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>%1 match</source>
        <extracomment>Find bar: number of matches. %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 ocorrência</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <extracomment>Find bar: number of matches, more than one; %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 ocorrências</translation>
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
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Somente palavras inteiras</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Previous match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>Ocorrência anterior (%1)</translation>
    </message>
    <message>
        <source>Next match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>Próxima ocorrência (%1)</translation>
    </message>
    <message>
        <source>Close the find bar (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its key</extracomment>
        <translation>Fechar a barra de localização (%1)</translation>
    </message>
</context>
<context>
    <name>quon::PreviewToolGroup</name>
    <message>
        <source>Back to the normal view</source>
        <extracomment>Preview tool bar: the hex switch while the hex view shows</extracomment>
        <translation>Voltar à visualização normal</translation>
    </message>
    <message>
        <source>Show the bytes as a hex dump</source>
        <extracomment>Preview tool bar: the hex switch while the normal view shows</extracomment>
        <translation>Mostrar os bytes como dump hexadecimal</translation>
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
        <translation>salvando…</translation>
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
        <translation>somente leitura</translation>
    </message>
    <message>
        <source>page</source>
        <extracomment>Preview tool bar: an HTML file shown as a web page</extracomment>
        <translation>página</translation>
    </message>
    <message>
        <source>Back under the list</source>
        <extracomment>Preview tool bar: the button that puts the preview back under the file list.</extracomment>
        <translation>De volta para baixo da lista</translation>
    </message>
    <message>
        <source>Over the whole window, on this file</source>
        <extracomment>Preview tool bar: the button that shows the preview over the whole window.</extracomment>
        <translation>Na janela inteira, neste arquivo</translation>
    </message>
    <message>
        <source>In the other panel, following this one&apos;s cursor</source>
        <extracomment>Preview tool bar: the button that shows the preview in the other panel.</extracomment>
        <translation>No outro painel, seguindo o cursor deste</translation>
    </message>
    <message>
        <source>Close the preview</source>
        <extracomment>Preview tool bar: the close button; the key follows in parentheses</extracomment>
        <translation>Fechar a visualização</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryButton</name>
    <message>
        <source>History</source>
        <extracomment>Button of the SQL workspace that opens the query history.</extracomment>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Every query sent: filters, edits and the SQL editor&apos;s</source>
        <extracomment>Tooltip of the SQL workspace&apos;s History button.</extracomment>
        <translation>Todas as consultas enviadas: filtros, edições e as do editor SQL</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Copy All</source>
        <extracomment>Button of the query history that copies the listed statements as one script.</extracomment>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Query History</source>
        <extracomment>Title of the popup that lists every statement sent to a database.</extracomment>
        <translation>Histórico de consultas</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder of the query history&apos;s search field.</extracomment>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Also list what the navigator reads: databases, tables, columns</source>
        <extracomment>Tooltip of the query history&apos;s Catalog checkbox.</extracomment>
        <translation>Listar também o que o navegador lê: bancos de dados, tabelas, colunas</translation>
    </message>
    <message>
        <source>The listed queries, oldest first, each ending in ;</source>
        <extracomment>Tooltip of the query history&apos;s Copy All button.</extracomment>
        <translation>As consultas listadas, das mais antigas para as mais novas, cada uma terminando em ;</translation>
    </message>
    <message>
        <source>No queries yet.</source>
        <extracomment>Shown in the query history while it holds nothing.</extracomment>
        <translation>Nenhuma consulta ainda.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <extracomment>Shown in the query history when the search or the Catalog switch hides every entry.</extracomment>
        <translation>Nada corresponde.</translation>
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
        <translation>Adicionar ao acesso rápido…</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the path bar&apos;s submenu of the user&apos;s favourite places.</extracomment>
        <translation>Acesso rápido</translation>
    </message>
</context>
<context>
    <name>quon::QuickAccessSheet</name>
    <message>
        <source>Move up</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place up.</extracomment>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place down.</extracomment>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that removes the selected place.</extracomment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add a place</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that adds an empty place.</extracomment>
        <translation>Adicionar um local</translation>
    </message>
    <message>
        <source>A path can&apos;t be read.</source>
        <extracomment>Shown while a place&apos;s path is not one the program can go to.</extracomment>
        <translation>Um caminho não pode ser lido.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The Quick Access sheet&apos;s button that stores the list.</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the sheet that edits the favourite places.</extracomment>
        <translation>Acesso rápido</translation>
    </message>
    <message>
        <source>Folders and files to go to from the path bar&apos;s right click and from the list&apos;s empty space; a file opens its folder with the cursor on it. A path is local (~ allowed) or an sftp:// URL.</source>
        <extracomment>The explanation at the top of the Quick Access sheet.</extracomment>
        <translation>Pastas e arquivos para acessar pelo clique com o botão direito na barra de caminho e pelo espaço vazio da lista; um arquivo abre sua pasta com o cursor sobre ele. Um caminho é local (~ permitido) ou uma URL sftp://.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Quick Access sheet&apos;s button that closes it without storing anything.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Placeholder of a Quick Access place&apos;s name field.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>Placeholder of a Quick Access place&apos;s path field.</extracomment>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button of a Quick Access place that picks its file or folder.</extracomment>
        <translation>Escolher…</translation>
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
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>quon::RarRequests</name>
    <message>
        <source>rar was not found. Install RARLAB&apos;s rar command-line tool, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>O rar não foi encontrado. Instale a ferramenta de linha de comando rar da RARLAB ou, com o Quondeck fechado, defina o caminho dela como “rarBinary” em %1.</translation>
    </message>
    <message>
        <source>Compressing to %1</source>
        <extracomment>Operation title; %1 is the new archive&apos;s name.</extracomment>
        <translation>Compactando para %1</translation>
    </message>
</context>
<context>
    <name>quon::RarSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the RAR sheet that picks the archive&apos;s folder in a dialog.</extracomment>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Solid archive</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>Arquivo sólido</translation>
    </message>
    <message>
        <source>Add recovery record</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>Adicionar registro de recuperação</translation>
    </message>
    <message>
        <source>Compress</source>
        <extracomment>Button of the RAR sheet that makes the archive.</extracomment>
        <translation>Compactar</translation>
    </message>
    <message>
        <source>Add to RAR Archive</source>
        <extracomment>Title of the sheet that makes a RAR archive.</extracomment>
        <translation>Adicionar a arquivo RAR</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the archive name field</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>In:</source>
        <extracomment>Label of the RAR archive&apos;s folder field</extracomment>
        <translation>Em:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <extracomment>Label of the RAR compression level menu</extracomment>
        <translation>Compressão:</translation>
    </message>
    <message>
        <source>One compressed stream for all the files: smaller, slower to update or to extract one file from (-s)</source>
        <extracomment>Help text of the solid archive check box</extracomment>
        <translation>Um único fluxo compactado para todos os arquivos: menor, mais lento para atualizar ou para extrair um arquivo (-s)</translation>
    </message>
    <message>
        <source>Redundancy rar can repair a damaged archive from (-rr)</source>
        <extracomment>Help text of the recovery record check box</extracomment>
        <translation>Redundância com a qual o rar pode reparar um arquivo danificado (-rr)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the RAR sheet that closes it without making an archive.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Title of the dialog that picks a RAR archive&apos;s folder.</extracomment>
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>quon::RemotePlaces</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner of a panel while it logs in; %1 is the host, such as ann@example.org:2222.</extracomment>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>Not a directory on %1: %2</source>
        <extracomment>Failure alert of a connect; %1 is the host, %2 the path that is no folder there.</extracomment>
        <translation>Não é uma pasta em %1: %2</translation>
    </message>
    <message>
        <source>An archive is not a directory a terminal can open.</source>
        <extracomment>Failure alert when a terminal is asked for inside an archive.</extracomment>
        <translation>Um arquivo compactado não é uma pasta que um terminal possa abrir.</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <extracomment>Failure alert; %1 is the terminal application that did not start.</extracomment>
        <translation>Não foi possível iniciar %1.</translation>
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
        <translation>Copiar linhas como TSV</translation>
    </message>
    <message>
        <source>Set NULL</source>
        <extracomment>Context menu of an editable SQL result cell: stores NULL in it on the server.</extracomment>
        <translation>Definir NULL</translation>
    </message>
    <message>
        <source>Delete Row…</source>
        <extracomment>Context menu of one selected SQL result row: deletes it on the server, after a question.</extracomment>
        <translation>Excluir linha…</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Rows…</source>
        <extracomment>Context menu of selected SQL result rows; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>Excluir %n linha…</numerusform>
            <numerusform>Excluir %n linhas…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this row?</source>
        <extracomment>Question before deleting one SQL result row on the server.</extracomment>
        <translation>Excluir esta linha?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n rows?</source>
        <extracomment>Question before deleting SQL result rows on the server; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>Excluir %n linha?</numerusform>
            <numerusform>Excluir %n linhas?</numerusform>
        </translation>
    </message>
    <message>
        <source>DELETE on the server, by primary key. There is no undo.</source>
        <extracomment>Detail of the question before deleting SQL result rows.</extracomment>
        <translation>DELETE no servidor, pela chave primária. Não há como desfazer.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button that deletes SQL result rows on the server.</extracomment>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>quon::RootToggle</name>
    <message>
        <source>Leave root mode (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>Sair do modo root (%1)</translation>
    </message>
    <message>
        <source>Root mode: work as root in the active panel (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>Modo root: trabalhar como root no painel ativo (%1)</translation>
    </message>
</context>
<context>
    <name>quon::RowControls</name>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves a row up in an ordered list</extracomment>
        <translation>Mais acima no menu</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves a row down in an ordered list</extracomment>
        <translation>Mais abaixo no menu</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the button that removes a row from a list</extracomment>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>quon::RuleDetail</name>
    <message>
        <source>File Type</source>
        <extracomment>Heading of the editor of an Open With rule</extracomment>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>Files with one of these extensions get Open With ▸ in their menu: the default app first, then the apps listed here.</source>
        <extracomment>Explanation under the heading of the editor of an Open With rule</extracomment>
        <translation>Arquivos com uma destas extensões recebem Abrir com ▸ no menu: primeiro o aplicativo padrão, depois os aplicativos listados aqui.</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of a rule&apos;s extensions</extracomment>
        <translation>Extensões</translation>
    </message>
    <message>
        <source>e.g. jpg, jpeg</source>
        <extracomment>Placeholder of a rule&apos;s extensions</extracomment>
        <translation>ex.: jpg, jpeg</translation>
    </message>
    <message>
        <source>Apps</source>
        <extracomment>Heading of a rule&apos;s applications</extracomment>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>No apps yet — add one below.</source>
        <extracomment>What a rule&apos;s list of applications shows while it has none</extracomment>
        <translation>Nenhum aplicativo ainda — adicione um abaixo.</translation>
    </message>
    <message>
        <source>Add App</source>
        <extracomment>Menu button that adds an application to a rule</extracomment>
        <translation>Adicionar aplicativo</translation>
    </message>
    <message>
        <source>Type at least one extension: until then this file type matches nothing.</source>
        <extracomment>Warning under the extensions of a rule that has none</extracomment>
        <translation>Digite pelo menos uma extensão: até lá, este tipo de arquivo não corresponde a nada.</translation>
    </message>
    <message>
        <source>Separated by commas or spaces; the dot and capitals don&apos;t matter.</source>
        <extracomment>Hint under the extensions of a rule</extracomment>
        <translation>Separadas por vírgulas ou espaços; o ponto e as maiúsculas não importam.</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>Under an application of a rule whose desktop file is gone; %1 is its path</extracomment>
        <translation>Não encontrado: %1</translation>
    </message>
    <message>
        <source>Apps that open .%1</source>
        <extracomment>Section of the Add App menu; %1 is the rule&apos;s first extension</extracomment>
        <translation>Aplicativos que abrem .%1</translation>
    </message>
    <message>
        <source>Choose Another App…</source>
        <extracomment>Last entry of the Add App menu: opens the application chooser</extracomment>
        <translation>Escolher outro aplicativo…</translation>
    </message>
</context>
<context>
    <name>quon::SQLContentView</name>
    <message>
        <source>Read the page again</source>
        <extracomment>Help of the SQL content tab&apos;s reload button</extracomment>
        <translation>Ler a página novamente</translation>
    </message>
    <message>
        <source>Reading…</source>
        <extracomment>Help of the SQL content tab&apos;s spinner while a page is read</extracomment>
        <translation>Lendo…</translation>
    </message>
    <message>
        <source>Page cut short to save memory</source>
        <extracomment>Pager note of the SQL content tab: the driver kept fewer rows than a page to bound memory</extracomment>
        <translation>Página encurtada para economizar memória</translation>
    </message>
    <message>
        <source>Put the cursor on a table to see its rows — or write SQL in the SQL tab.</source>
        <extracomment>The SQL content tab on a connection or database without a table</extracomment>
        <translation>Coloque o cursor sobre uma tabela para ver suas linhas — ou escreva SQL na aba SQL.</translation>
    </message>
    <message>
        <source>Open a connection on the left.</source>
        <extracomment>The SQL content tab without a connection</extracomment>
        <translation>Abra uma conexão à esquerda.</translation>
    </message>
</context>
<context>
    <name>quon::SQLModel</name>
    <message>
        <source>Connections</source>
        <extracomment>Root of the SQL navigator&apos;s path bar</extracomment>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>1 connection</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 conexão</translation>
    </message>
    <message>
        <source>%1 connections</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 conexões</translation>
    </message>
    <message>
        <source>1 database</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 banco de dados</translation>
    </message>
    <message>
        <source>%1 databases</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 bancos de dados</translation>
    </message>
    <message>
        <source>Connecting to %1 (%2)…</source>
        <extracomment>SQL navigator busy line: profile name, then its summary</extracomment>
        <translation>Conectando a %1 (%2)…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>SQL navigator busy line: a database&apos;s name</extracomment>
        <translation>Lendo %1…</translation>
    </message>
    <message>
        <source>Reading the databases on %1…</source>
        <extracomment>SQL navigator busy line: a connection&apos;s name</extracomment>
        <translation>Lendo os bancos de dados em %1…</translation>
    </message>
    <message>
        <source>Opened.</source>
        <extracomment>Connection sheet: the SQLite file opened</extracomment>
        <translation>Aberto.</translation>
    </message>
    <message>
        <source>Connected: %1 database(s) visible.</source>
        <extracomment>Connection sheet: the test reached the server</extracomment>
        <translation>Conectado: %1 banco(s) de dados visível(is).</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Column header in the SQL navigator, over the databases&apos; details</extracomment>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>connected</source>
        <extracomment>SQL navigator: a connection that is open</extracomment>
        <translation>conectado</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <extracomment>SQL navigator: the number of tables of a database</extracomment>
        <translation>%1 tabelas</translation>
    </message>
    <message>
        <source>database</source>
        <extracomment>SQL navigator: the type of a database line</extracomment>
        <translation>banco de dados</translation>
    </message>
    <message>
        <source>view</source>
        <extracomment>SQL navigator: the type of a view</extracomment>
        <translation>view</translation>
    </message>
    <message>
        <source>table</source>
        <extracomment>SQL navigator: the type of a table</extracomment>
        <translation>tabela</translation>
    </message>
    <message>
        <source>1 table</source>
        <extracomment>SQL navigator status line, its tables part</extracomment>
        <translation>1 tabela</translation>
    </message>
    <message>
        <source>1 view</source>
        <extracomment>SQL navigator status line, its views part</extracomment>
        <translation>1 view</translation>
    </message>
    <message>
        <source>%1 views</source>
        <extracomment>SQL navigator status line, its views part; %1 is a number above 1.</extracomment>
        <translation>%1 views</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>SQL navigator status line: %1 the tables part (&quot;2 tables&quot;), %2 the views part (&quot;1 view&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keyring is locked, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save met a locked keyring whose unlock was refused</extracomment>
        <translation>O chaveiro está bloqueado, então a senha não pôde ser guardada. Nada foi salvo.</translation>
    </message>
    <message>
        <source>No keyring answered on this computer, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save found no keyring (Secret Service) on this computer</extracomment>
        <translation>Nenhum chaveiro respondeu neste computador, então a senha não pôde ser guardada. Nada foi salvo.</translation>
    </message>
</context>
<context>
    <name>quon::SQLNavigatorView</name>
    <message>
        <source>No connections yet</source>
        <extracomment>The SQL navigator with no saved connections</extracomment>
        <translation>Nenhuma conexão ainda</translation>
    </message>
</context>
<context>
    <name>quon::SQLWorkspace</name>
    <message>
        <source>No connection</source>
        <extracomment>Title of the SQL workspace while the navigator stands on no connection</extracomment>
        <translation>Nenhuma conexão</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>SQL content pager: the rows on show out of the table&apos;s count</extracomment>
        <translation>%1–%2 de %3</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner of the SQL content tab while it reads a page of the table</extracomment>
        <translation>Lendo %1…</translation>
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
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>The table&apos;s rows, a page at a time</source>
        <extracomment>Help of the SQL workspace&apos;s Content tab</extracomment>
        <translation>As linhas da tabela, uma página por vez</translation>
    </message>
</context>
<context>
    <name>quon::SQLitePreview</name>
    <message>
        <source>The cell could not be written</source>
        <extracomment>Alert after a database cell&apos;s edit failed; SQLite&apos;s reason follows.</extracomment>
        <translation>A célula não pôde ser gravada</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <extracomment>Context menu of a database cell: puts the cell&apos;s value on the clipboard.</extracomment>
        <translation>Copiar valor</translation>
    </message>
    <message>
        <source>Set to NULL</source>
        <extracomment>Context menu of a database cell in edit mode: stores NULL in the cell.</extracomment>
        <translation>Definir como NULL</translation>
    </message>
</context>
<context>
    <name>quon::SQLiteTablesModel</name>
    <message>
        <source>%1 (view)</source>
        <extracomment>A view&apos;s entry in a database&apos;s list of tables; %1 is its name.</extracomment>
        <translation>%1 (view)</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Title of the names&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Title of the row counts&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>Linhas</translation>
    </message>
</context>
<context>
    <name>quon::SearchField</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the preview&apos;s find field</extracomment>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>quon::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings window</extracomment>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>quon::StatusLine</name>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Status line: the number of files in the listing.</extracomment>
        <translation>
            <numerusform>%1 arquivo</numerusform>
            <numerusform>%1 arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs</source>
        <extracomment>Status line: the number of folders in the listing.</extracomment>
        <translation>
            <numerusform>%1 pasta</numerusform>
            <numerusform>%1 pastas</numerusform>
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
            <numerusform>Seleção: %1  (%2 byte%3)</numerusform>
            <numerusform>Seleção: %1  (%2 bytes%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs not sized</source>
        <extracomment>Status line: folders among the selection whose size is not known.</extracomment>
        <translation>
            <numerusform>%1 pasta sem tamanho</numerusform>
            <numerusform>%1 pastas sem tamanho</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1  (%2 bytes%3 + %4)</source>
        <extracomment>Status line: what is selected; %1 the count, %2 the bytes, %3 &quot;, &quot; and a short size or empty, %4 the folders without a size.</extracomment>
        <translation>
            <numerusform>Seleção: %1  (%2 byte%3 + %4)</numerusform>
            <numerusform>Seleção: %1  (%2 bytes%3 + %4)</numerusform>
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
        <translation>cópia de arquivo compactado, somente leitura</translation>
    </message>
    <message>
        <source>archive: copy out or delete</source>
        <extracomment>Status line of a panel inside an archive, whose entries can be copied out or deleted but not added.</extracomment>
        <translation>arquivo compactado: copiar ou excluir</translation>
    </message>
    <message numerus="yes">
        <source>Free: %1 bytes%2</source>
        <extracomment>Status line: free space of the volume; %1 the bytes, %2 a short size like &quot; (1.2 GB)&quot; or empty.</extracomment>
        <translation>
            <numerusform>Livre: %1 byte%2</numerusform>
            <numerusform>Livre: %1 bytes%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Free: %1</source>
        <extracomment>Status line: free space of the volume where the exact bytes do not fit; %1 a short size like &quot;54.0 GB&quot;.</extracomment>
        <translation>Livre: %1</translation>
    </message>
</context>
<context>
    <name>quon::TabButton</name>
    <message>
        <source>This tab is waiting for an answer</source>
        <extracomment>Tooltip of the orange dot on a tab</extracomment>
        <translation>Esta aba está aguardando uma resposta</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Tooltip of a tab&apos;s close mark
----------
Context menu item of a tab</extracomment>
        <translation>Fechar aba</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <extracomment>Context menu item of a tab</extracomment>
        <translation>Fechar outras abas</translation>
    </message>
</context>
<context>
    <name>quon::TabDiff</name>
    <message>
        <source>Nothing to diff in %1.</source>
        <extracomment>A comparison refused: %1 is a place that shows nothing to compare.</extracomment>
        <translation>Nada para comparar em %1.</translation>
    </message>
</context>
<context>
    <name>quon::TabGit</name>
    <message>
        <source>The panel has left the repository; nothing was committed.</source>
        <extracomment>The commit sheet was answered after its panel went to another folder.</extracomment>
        <translation>O painel saiu do repositório; nada foi enviado ao commit.</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>A commit refused because the repository is not trusted (any more).</extracomment>
        <translation>Pull, commit e push ficam desativados até você confiar neste repositório</translation>
    </message>
</context>
<context>
    <name>quon::TabStrip</name>
    <message>
        <source>More tabs</source>
        <extracomment>Tooltip of the chevron that lists the tabs the strip has no room for</extracomment>
        <translation>Mais abas</translation>
    </message>
</context>
<context>
    <name>quon::TabsModel</name>
    <message>
        <source>%1 is running in it.</source>
        <extracomment>What closing a terminal tab would end; %1 is the running program&apos;s name.</extracomment>
        <translation>%1 está em execução nela.</translation>
    </message>
    <message>
        <source>Close the tab “%1”?</source>
        <extracomment>Title of the question before closing a tab in which work runs; %1 is the tab&apos;s title.</extracomment>
        <translation>Fechar a aba “%1”?</translation>
    </message>
    <message>
        <source>%1 Closing the tab ends it.</source>
        <extracomment>Message of that question; %1 says what runs.</extracomment>
        <translation>%1 Fechar a aba o encerra.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One line of the question before closing the other tabs: a tab&apos;s title and what runs in it.</extracomment>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>Close the other tab?</source>
        <extracomment>Title of the question before closing the one other tab while work runs in it.</extracomment>
        <translation>Fechar a outra aba?</translation>
    </message>
    <message>
        <source>Close the %1 other tabs?</source>
        <extracomment>Title of the question before closing the other tabs; %1 is their number.</extracomment>
        <translation>Fechar as outras %1 abas?</translation>
    </message>
    <message>
        <source>Closing the tabs ends it.</source>
        <extracomment>Last line of the question before closing the other tabs.</extracomment>
        <translation>Fechar as abas os encerra.</translation>
    </message>
    <message>
        <source>%1 is running in the terminal tab “%2”.</source>
        <extracomment>Why the program cannot quit yet; %1 is a program, %2 the title of its terminal tab.</extracomment>
        <translation>%1 está em execução na aba de terminal “%2”.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>The title of a terminal tab that has no pane.</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>A copy, move or delete is still running.</source>
        <extracomment>Why the program cannot quit yet.</extracomment>
        <translation>Uma cópia, movimentação ou exclusão ainda está em andamento.</translation>
    </message>
    <message>
        <source>%1 copies, moves or deletes are still running.</source>
        <extracomment>Why the program cannot quit yet; %1 is a number above one.</extracomment>
        <translation>%1 cópias, movimentações ou exclusões ainda estão em andamento.</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t close yet</source>
        <extracomment>Title of the alert that lists what keeps the program from quitting.</extracomment>
        <translation>O Quondeck ainda não pode fechar</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Nova aba</translation>
    </message>
    <message>
        <source>Open a tab of this kind on the same places as this one</source>
        <extracomment>Detail of the palette&apos;s &quot;New tab&quot; command.</extracomment>
        <translation>Abrir uma aba deste tipo nos mesmos locais que esta</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Ir para uma aba de arquivos</translation>
    </message>
    <message>
        <source>The next Files tab, or a new one when there is none</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Files tab&quot; command.</extracomment>
        <translation>A próxima aba de arquivos, ou uma nova quando não houver nenhuma</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Ir para uma aba de terminal</translation>
    </message>
    <message>
        <source>The next Terminal tab, or a new one where this tab is</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Terminal tab&quot; command.</extracomment>
        <translation>A próxima aba de terminal, ou uma nova onde esta aba está</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Fechar aba</translation>
    </message>
    <message>
        <source>Close this tab; the last one closes the window</source>
        <extracomment>Detail of the palette&apos;s &quot;Close tab&quot; command.</extracomment>
        <translation>Fechar esta aba; a última fecha a janela</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Próxima aba</translation>
    </message>
    <message>
        <source>Go to the tab on the right</source>
        <extracomment>Detail of the palette&apos;s &quot;Next tab&quot; command.</extracomment>
        <translation>Ir para a aba à direita</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Aba anterior</translation>
    </message>
    <message>
        <source>Go to the tab on the left</source>
        <extracomment>Detail of the palette&apos;s &quot;Previous tab&quot; command.</extracomment>
        <translation>Ir para a aba à esquerda</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended; %1 is its exit code, %2 the key that closes the tab.</extracomment>
        <translation>O processo terminou com o código %1 — %2 fecha a aba</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended without an exit code; %1 is the key that closes the tab.</extracomment>
        <translation>O processo terminou — %1 fecha a aba</translation>
    </message>
</context>
<context>
    <name>quon::TerminalPanes</name>
    <message>
        <source>Close the pane “%1”?</source>
        <extracomment>Title of the question before closing a terminal pane in which a program runs; %1 is the pane&apos;s title.</extracomment>
        <translation>Fechar o painel “%1”?</translation>
    </message>
    <message>
        <source>%1 is running in it. Closing the pane ends it.</source>
        <extracomment>Message of that question; %1 is the running program&apos;s name.</extracomment>
        <translation>%1 está em execução nele. Fechar o painel o encerra.</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended; %1 is its exit code, %2 the key that closes the pane.</extracomment>
        <translation>O processo terminou com o código %1 — %2 fecha o painel</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended without an exit code; %1 is the key that closes the pane.</extracomment>
        <translation>O processo terminou — %1 fecha o painel</translation>
    </message>
    <message>
        <source>Split Left and Right</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Dividir à esquerda e à direita</translation>
    </message>
    <message>
        <source>Split Top and Bottom</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Dividir em cima e embaixo</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Fechar painel</translation>
    </message>
</context>
<context>
    <name>quon::TextEditorsDetail</name>
    <message>
        <source>Add App…</source>
        <extracomment>Button that adds an application to the text editors</extracomment>
        <translation>Adicionar aplicativo…</translation>
    </message>
    <message>
        <source>Add Terminal Command</source>
        <extracomment>Button that adds a terminal command to the text editors</extracomment>
        <translation>Adicionar comando de terminal</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the program&apos;s own list of text editors</extracomment>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Heading of the editor of the text editors</extracomment>
        <translation>Arquivos de texto</translation>
    </message>
    <message>
        <source>Every text file gets these editors in Open With ▸, after the default app and any apps its extension adds. Which files count as text is set in the Text Files tab.</source>
        <extracomment>Explanation under the heading of the editor of the text editors</extracomment>
        <translation>Todo arquivo de texto recebe estes editores em Abrir com ▸, depois do aplicativo padrão e de quaisquer aplicativos que sua extensão adicione. Quais arquivos contam como texto é definido na aba Arquivos de texto.</translation>
    </message>
    <message>
        <source>Editors</source>
        <extracomment>Heading of the list of text editors</extracomment>
        <translation>Editores</translation>
    </message>
    <message>
        <source>No editors.</source>
        <extracomment>What the list of text editors shows while it has none</extracomment>
        <translation>Nenhum editor.</translation>
    </message>
    <message>
        <source>Apps and terminal commands</source>
        <extracomment>Heading of the explanation of the two kinds of text editors</extracomment>
        <translation>Aplicativos e comandos de terminal</translation>
    </message>
    <message>
        <source>An app gets the files — copies, for files on a host or in an archive. A terminal command (vim, nvim -p, micro, hx) opens in a terminal tab with the files after it; for a host&apos;s files it runs on the host over ssh, and in root mode through sudoedit.</source>
        <extracomment>Explanation of the two kinds of text editors</extracomment>
        <translation>Um aplicativo recebe os arquivos — cópias, para arquivos em um host ou em um arquivo compactado. Um comando de terminal (vim, nvim -p, micro, hx) abre em uma aba de terminal com os arquivos depois dele; para arquivos de um host, ele roda no host via ssh e, no modo root, via sudoedit.</translation>
    </message>
    <message>
        <source>No app chosen</source>
        <extracomment>An application editor&apos;s line while it names no application</extracomment>
        <translation>Nenhum aplicativo escolhido</translation>
    </message>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a text editor&apos;s name</extracomment>
        <translation>Nome no menu</translation>
    </message>
    <message>
        <source>Command:</source>
        <extracomment>Label before a terminal editor&apos;s command</extracomment>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>e.g. vim</source>
        <extracomment>Placeholder of a terminal editor&apos;s command</extracomment>
        <translation>ex.: vim</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Link that picks another application for a text editor</extracomment>
        <translation>Alterar…</translation>
    </message>
</context>
<context>
    <name>quon::TextFilesPane</name>
    <message>
        <source>Extension</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>Extensão</translation>
    </message>
    <message>
        <source>Grammar</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>Gramática</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button that adds the typed extensions</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the built-in extensions and grammars</extracomment>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Add extensions: url, nfo, .cfg …</source>
        <extracomment>Placeholder of the field that adds extensions shown as text</extracomment>
        <translation>Adicionar extensões: url, nfo, .cfg …</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <extracomment>Heading of the Text Files pane</extracomment>
        <translation>Mostrados como texto</translation>
    </message>
    <message>
        <source>F3 shows these as text whatever the system calls them, coloured with the grammar chosen here. Source code and files the system knows as text are shown as text anyway.</source>
        <extracomment>Help text of the Text Files pane</extracomment>
        <translation>F3 mostra estes como texto, seja qual for o tipo que o sistema lhes dá, coloridos com a gramática escolhida aqui. Código-fonte e arquivos que o sistema reconhece como texto são mostrados como texto de qualquer forma.</translation>
    </message>
    <message>
        <source>The grammar that colours .%1</source>
        <extracomment>Tooltip of an extension&apos;s grammar button; %1 is the extension</extracomment>
        <translation>A gramática que colore .%1</translation>
    </message>
    <message>
        <source>Stop forcing .%1 as text</source>
        <extracomment>Tooltip of an extension&apos;s remove button; %1 is the extension</extracomment>
        <translation>Deixar de forçar .%1 como texto</translation>
    </message>
</context>
<context>
    <name>quon::TextToolControls</name>
    <message>
        <source>Line numbers</source>
        <extracomment>Preview tool bar: shows or hides the line numbers</extracomment>
        <translation>Números de linha</translation>
    </message>
    <message>
        <source>Don&apos;t wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines wrap.</extracomment>
        <translation>Não quebrar linhas longas</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines don&apos;t wrap.</extracomment>
        <translation>Quebrar linhas longas</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <extracomment>Preview tool bar: the find button while the find bar shows.</extracomment>
        <translation>Fechar a barra de localização</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <extracomment>Preview tool bar: the find button; the key follows in parentheses.</extracomment>
        <translation>Localizar no texto</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>Texto menor</translation>
    </message>
    <message>
        <source>Larger text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>Texto maior</translation>
    </message>
    <message>
        <source>Text size of the list</source>
        <extracomment>Preview tool bar: back to the text size of the file lists</extracomment>
        <translation>Tamanho do texto da lista</translation>
    </message>
    <message>
        <source>Back to the text</source>
        <extracomment>Preview tool bar: the switch back from the tree to the text.</extracomment>
        <translation>Voltar ao texto</translation>
    </message>
    <message>
        <source>Show the data as a tree</source>
        <extracomment>Preview tool bar: the switch from the text to a tree of the data.</extracomment>
        <translation>Mostrar os dados como árvore</translation>
    </message>
    <message>
        <source>Back to the HTML source</source>
        <extracomment>Preview tool bar: the switch back from the drawn page to its HTML.</extracomment>
        <translation>Voltar ao código HTML</translation>
    </message>
    <message>
        <source>Show the page as a browser draws it</source>
        <extracomment>Preview tool bar: the switch from the HTML source to the drawn page.</extracomment>
        <translation>Mostrar a página como um navegador a desenha</translation>
    </message>
</context>
<context>
    <name>quon::ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>Mudar para o tema claro</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>Mudar para o tema escuro</translation>
    </message>
</context>
<context>
    <name>quon::ThumbnailSizeBar</name>
    <message>
        <source>Thumbnail size (Ctrl+ / Ctrl−, Ctrl + scroll)</source>
        <extracomment>The thumbnail size slider; Ctrl is the key held</extracomment>
        <translation>Tamanho das miniaturas (Ctrl+ / Ctrl−, Ctrl + rolagem)</translation>
    </message>
</context>
<context>
    <name>quon::ToolLocation</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>Encontrado automaticamente</translation>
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
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>Tooltip of a tool path&apos;s status when a program is there</extracomment>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>Nothing executable at this path</source>
        <extracomment>Tooltip of a tool path&apos;s status when no program is there</extracomment>
        <translation>Nada executável neste caminho</translation>
    </message>
</context>
<context>
    <name>quon::ToolWindow</name>
    <message>
        <source>Close (Esc)</source>
        <extracomment>Tooltip of a tool window&apos;s close button.</extracomment>
        <translation>Fechar (Esc)</translation>
    </message>
</context>
<context>
    <name>quon::TransferSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the copy or move sheet that picks the destination folder in a dialog.</extracomment>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>Label above the destination of a copy or move</extracomment>
        <translation>Para:</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to rename in place):</source>
        <extracomment>Label above the destination of a move of one item.</extracomment>
        <translation>Para (edite o nome para renomear, ou digite apenas um nome para renomear no lugar):</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to duplicate in place):</source>
        <extracomment>Label above the destination of a copy of one item.</extracomment>
        <translation>Para (edite o nome para renomear, ou digite apenas um nome para duplicar no lugar):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the copy or move sheet that closes it without transferring.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Button of the folder dialog opened from the copy or move sheet.</extracomment>
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>quon::UpdatesSection</name>
    <message>
        <source>Check for updates at startup</source>
        <extracomment>Check box in the General settings pane; takes effect at the next start</extracomment>
        <translation>Procurar atualizações ao iniciar</translation>
    </message>
</context>
<context>
    <name>quon::VolumeEjection</name>
    <message>
        <source>Could not eject %1</source>
        <extracomment>Alert text; %1 is one line per volume: its name in quotation marks, a colon and the reason.</extracomment>
        <translation>Não foi possível ejetar %1</translation>
    </message>
</context>
<context>
    <name>quon::WaitingPill</name>
    <message>
        <source>Press the keys…</source>
        <extracomment>Shown in the keyboard settings while a key is being recorded</extracomment>
        <translation>Pressione as teclas…</translation>
    </message>
</context>
</TS>
