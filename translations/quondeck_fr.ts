<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutFacts</name>
    <message>
        <source>Quondeck contacts its website only to check for updates: at startup, unless turned off in Settings › General, and when you choose Check for Updates…. %1 It sends no identifier, no file names, nothing about what you do in the app.</source>
        <extracomment>The About window&apos;s privacy statement; %1 is the settings&apos; note on what the check sends.</extracomment>
        <translation>Quondeck ne contacte son site web que pour vérifier les mises à jour&#xa0;: au démarrage, sauf si c&apos;est désactivé dans Paramètres › Général, et quand vous choisissez Rechercher des mises à jour…. %1 Il n&apos;envoie aucun identifiant, aucun nom de fichier, rien sur ce que vous faites dans l&apos;application.</translation>
    </message>
    <message>
        <source>Quondeck contacts no server: this build has no update check, and the app sends nothing about you, your files or what you do in it.</source>
        <extracomment>The About window&apos;s privacy statement in a build without the update check.</extracomment>
        <translation>Quondeck ne contacte aucun serveur&#xa0;: cette version ne vérifie pas les mises à jour, et l&apos;application n&apos;envoie rien sur vous, vos fichiers ou ce que vous y faites.</translation>
    </message>
    <message>
        <source>Includes third-party software: see Acknowledgements… below.</source>
        <extracomment>The About window&apos;s first section.</extracomment>
        <translation>Contient des logiciels tiers&#xa0;: voir Remerciements… ci-dessous.</translation>
    </message>
    <message>
        <source>No warranty.</source>
        <extracomment>Heading of the About window&apos;s warranty section; the full stops are not shown.</extracomment>
        <translation>Aucune garantie.</translation>
    </message>
    <message>
        <source>Quondeck is provided “as is”, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall the author be liable for any claim, damages — loss of data included — or other liability, whether in an action of contract, tort or otherwise, arising from, out of or in connection with the software or its use. You use it at your own risk.</source>
        <extracomment>The About window&apos;s warranty section.</extracomment>
        <translation>Quondeck est fourni «&#xa0;tel quel&#xa0;», sans garantie d&apos;aucune sorte, expresse ou implicite, y compris, sans s&apos;y limiter, les garanties de qualité marchande, d&apos;adéquation à un usage particulier et d&apos;absence de contrefaçon. En aucun cas l&apos;auteur ne saurait être tenu responsable de toute réclamation, de tout dommage — perte de données comprise — ou de toute autre responsabilité, que ce soit dans le cadre d&apos;un contrat, d&apos;un délit ou autre, découlant du logiciel, de son utilisation ou en lien avec ceux-ci. Vous l&apos;utilisez à vos propres risques.</translation>
    </message>
    <message>
        <source>Privacy.</source>
        <extracomment>Heading of the About window&apos;s privacy section; the full stops are not shown.</extracomment>
        <translation>Confidentialité.</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner while a host is being reached; %1 is the host.</extracomment>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner while a folder is read; %1 is the folder&apos;s name.</extracomment>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Reading %1 on %2…</source>
        <extracomment>Busy banner while a remote folder is read; %1 is the folder&apos;s name, %2 the host.</extracomment>
        <translation>Lecture de %1 sur %2…</translation>
    </message>
    <message>
        <source>Extracting %1…</source>
        <extracomment>Busy banner while an archive member is unpacked for the preview; %1 is its name.</extracomment>
        <translation>Extraction de %1…</translation>
    </message>
    <message>
        <source>Downloading %1 from %2…</source>
        <extracomment>Busy banner while a remote file is fetched for the preview; %1 is its name, %2 the host.</extracomment>
        <translation>Téléchargement de %1 depuis %2…</translation>
    </message>
</context>
<context>
    <name>ActivityBanner</name>
    <message>
        <source>Stop</source>
        <extracomment>Button of the busy banner that stops the work it shows.</extracomment>
        <translation>Arrêter</translation>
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
        <translation>Nouvel onglet Fichiers</translation>
    </message>
    <message>
        <source>New SQL Tab</source>
        <extracomment>Menu item that opens a new tab with the SQL client</extracomment>
        <translation>Nouvel onglet SQL</translation>
    </message>
    <message>
        <source>New Terminal Tab</source>
        <extracomment>Menu item that opens a new tab with a terminal</extracomment>
        <translation>Nouvel onglet Terminal</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>Menu item that shows the next Files tab, or opens one</extracomment>
        <translation>Aller à un onglet Fichiers</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>Menu item that shows the next SQL tab, or opens one</extracomment>
        <translation>Aller à un onglet SQL</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>Menu item that shows the next Terminal tab, or opens one</extracomment>
        <translation>Aller à un onglet Terminal</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>A kind of tab</extracomment>
        <translation>Fichiers</translation>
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
        <translation>Suivre le système</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme setting</extracomment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme setting</extracomment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Colour preset</extracomment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Petrol</source>
        <extracomment>Colour preset: a dark blue-green</extracomment>
        <translation>Pétrole</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>Colour preset</extracomment>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>Colour preset</extracomment>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Left List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Liste de gauche</translation>
    </message>
    <message>
        <source>Right List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Liste de droite</translation>
    </message>
    <message>
        <source>Left Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Aperçu de gauche</translation>
    </message>
    <message>
        <source>Right Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Aperçu de droite</translation>
    </message>
    <message>
        <source>Databases and Tables</source>
        <extracomment>Settings › Colours: the SQL tab&apos;s navigator</extracomment>
        <translation>Bases de données et tables</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>Settings › Colours: the SQL tab&apos;s rows and output</extracomment>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>SQL Editor</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>Éditeur SQL</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>Colour preset</extracomment>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Graphite</source>
        <extracomment>Colour preset</extracomment>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Wine</source>
        <extracomment>Colour preset</extracomment>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>Colour preset</extracomment>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Plum</source>
        <extracomment>Colour preset</extracomment>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Sand</source>
        <extracomment>Colour preset</extracomment>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Mint</source>
        <extracomment>Colour preset</extracomment>
        <translation>Menthe</translation>
    </message>
    <message>
        <source>Sky</source>
        <extracomment>Colour preset</extracomment>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Lavender</source>
        <extracomment>Colour preset</extracomment>
        <translation>Lavande</translation>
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
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not in the archive: %1</source>
        <extracomment>%1 is a path inside an archive.</extracomment>
        <translation>Absent de l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <extracomment>An archive could not be read. %1 is the archive&apos;s file name, %2 the reason.</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” would be written through the link “%2”, outside the destination folder. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 a symbolic link inside the destination folder.</extracomment>
        <translation>Extraction arrêtée&#xa0;: «&#xa0;%1&#xa0;» serait écrit à travers le lien «&#xa0;%2&#xa0;», hors du dossier de destination. L&apos;archive a peut-être été conçue pour cela.</translation>
    </message>
    <message>
        <source>Files from an archive aren’t extracted to “%1”. For safety, Quondeck extracts only into folders inside your home folder, and never into %2. Extract them into a folder in your home first, then copy them from there.</source>
        <extracomment>%1 is the refused destination folder; %2 lists the folders of the home that are refused always, as &quot;~/.ssh, ~/.gnupg and ~/.config/autostart&quot;.</extracomment>
        <translation>Les fichiers d&apos;une archive ne sont pas extraits dans «&#xa0;%1&#xa0;». Par sécurité, Quondeck n&apos;extrait que dans des dossiers situés dans votre dossier personnel, et jamais dans %2. Extrayez-les d&apos;abord dans un dossier de votre dossier personnel, puis copiez-les à partir de là.</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” is a hard link to “%2”, which this extraction did not write. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 the path its hard link names.</extracomment>
        <translation>Extraction arrêtée&#xa0;: «&#xa0;%1&#xa0;» est un lien physique vers «&#xa0;%2&#xa0;», que cette extraction n&apos;a pas écrit. L&apos;archive a peut-être été conçue pour cela.</translation>
    </message>
    <message>
        <source>out of memory</source>
        <extracomment>Reason an archive could not be opened.</extracomment>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>damaged archive</source>
        <extracomment>Reason an archive could not be read.</extracomment>
        <translation>archive endommagée</translation>
    </message>
    <message>
        <source>an entry holds more data than its header declares</source>
        <extracomment>Reason an archive could not be read: an entry holds more data than its header says.</extracomment>
        <translation>une entrée contient plus de données que n&apos;en déclare son en-tête</translation>
    </message>
</context>
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>it is inside “%1”, which was not extracted</source>
        <extracomment>Why an archive entry was not extracted; %1 is the folder above it inside the archive.</extracomment>
        <translation>elle se trouve dans «&#xa0;%1&#xa0;», qui n&apos;a pas été extrait</translation>
    </message>
    <message>
        <source>sockets are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>les sockets ne sont pas extraits</translation>
    </message>
    <message>
        <source>devices are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>les périphériques ne sont pas extraits</translation>
    </message>
    <message>
        <source>a file or link of that name is in the way</source>
        <extracomment>Why an archive folder was not extracted.</extracomment>
        <translation>un fichier ou un lien de ce nom est déjà là</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>un dossier de ce nom est déjà là</translation>
    </message>
</context>
<context>
    <name>CertificateQuestion</name>
    <message>
        <source>The certificate of %1 could not be verified</source>
        <extracomment>Title of the question whether to trust a server certificate the check refused; %1 is the host</extracomment>
        <translation>Le certificat de %1 n&apos;a pas pu être vérifié</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The names of a server certificate when it carries none</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Fingerprint (SHA-256):
%1

Names: %2

Trust it only when you know it is the server&apos;s own certificate, for example when its administrator gave you the same fingerprint. “%3” then accepts this certificate and no other; nothing has been sent yet.</source>
        <extracomment>Message of the question whether to trust a server certificate; %1 its SHA-256 fingerprint, %2 the names it is valid for, %3 the saved connection&apos;s name</extracomment>
        <translation>Empreinte (SHA-256)&#xa0;:
%1

Noms&#xa0;: %2

Ne lui faites confiance que si vous savez qu&apos;il s&apos;agit du certificat du serveur lui-même, par exemple si son administrateur vous a donné la même empreinte. «&#xa0;%3&#xa0;» acceptera alors ce certificat et aucun autre&#xa0;; rien n&apos;a encore été envoyé.</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The cancelling button of that question.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ColoursPane</name>
    <message>
        <source>%1: background %2, text %3</source>
        <extracomment>Tooltip of a terminal colour preset: %1 its name, %2 and %3 colours such as #0B0073.</extracomment>
        <translation>%1&#xa0;: fond %2, texte %3</translation>
    </message>
</context>
<context>
    <name>ConverterPanes</name>
    <message>
        <source>ImageMagick:</source>
        <extracomment>Label of ImageMagick&apos;s path in the Image Conversion settings</extracomment>
        <translation>ImageMagick&#xa0;:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install imagemagick, or set the path above.</source>
        <extracomment>Status under ImageMagick&apos;s path when no tool is found; &quot;apt install imagemagick&quot; is a command</extracomment>
        <translation>Introuvable. Installez-le avec apt install imagemagick, ou indiquez le chemin ci-dessus.</translation>
    </message>
    <message>
        <source>Ghostscript:</source>
        <extracomment>Label of Ghostscript&apos;s path in the PDF Compression settings</extracomment>
        <translation>Ghostscript&#xa0;:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Status under Ghostscript&apos;s path when no tool is found; &quot;apt install ghostscript&quot; is a command</extracomment>
        <translation>Introuvable. Installez-le avec apt install ghostscript, ou indiquez le chemin ci-dessus.</translation>
    </message>
</context>
<context>
    <name>ConverterPresets</name>
    <message>
        <source>New Preset</source>
        <extracomment>Name of a preset the add button has just made</extracomment>
        <translation>Nouveau préréglage</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy Path</source>
        <extracomment>Context menu item: the chosen items&apos; paths go to the clipboard</extracomment>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <extracomment>Context menu item: the chosen items&apos; names go to the clipboard</extracomment>
        <translation>Copier le nom du fichier</translation>
    </message>
    <message>
        <source>Copy File Size</source>
        <extracomment>Context menu item: the chosen items&apos; sizes in bytes go to the clipboard</extracomment>
        <translation>Copier la taille du fichier</translation>
    </message>
    <message>
        <source>Copy File Modification Date</source>
        <extracomment>Context menu item: the chosen items&apos; modification dates go to the clipboard</extracomment>
        <translation>Copier la date de modification</translation>
    </message>
</context>
<context>
    <name>DataTree</name>
    <message>
        <source>… (nested deeper than 200 levels)</source>
        <extracomment>A data tree row standing for what is nested too deep to show.</extracomment>
        <translation>… (imbriqué sur plus de 200 niveaux)</translation>
    </message>
    <message>
        <source>… (the rest is not shown: the file is too large)</source>
        <extracomment>A data tree row ending a list that is cut short because the file is too large to show whole.</extracomment>
        <translation>… (la suite n&apos;est pas affichée&#xa0;: le fichier est trop volumineux)</translation>
    </message>
</context>
<context>
    <name>EditAlerts</name>
    <message>
        <source>&quot;%1&quot; was changed by someone else.</source>
        <extracomment>Question when the edited file changed on disk; %1 is the file&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a été modifié par quelqu&apos;un d&apos;autre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the question about a file changed on disk: keep editing.
----------
Button of the question about unsaved changes: editing goes on.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <extracomment>Button of the question about a file changed on disk: write over the other changes.</extracomment>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button of the question about a file changed on disk: drop the edit and read the file.</extracomment>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <extracomment>Question before unsaved changes in the preview are left; %1 is the file&apos;s name.</extracomment>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The preview has changes that aren&apos;t saved. Without saving they are lost.</source>
        <extracomment>Informative text of that question.</extracomment>
        <translation>L&apos;aperçu contient des modifications non enregistrées. Sans enregistrement, elles seront perdues.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of the question about unsaved changes.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <extracomment>Button of the question about unsaved changes: the changes are dropped.</extracomment>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>It changed since the preview read it. Saving now replaces those changes with yours; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question when the edited file changed on disk.</extracomment>
        <translation>Il a changé depuis que l&apos;aperçu l&apos;a lu. Enregistrer maintenant remplace ces modifications par les vôtres&#xa0;; recharger abandonne les vôtres et affiche le fichier tel qu&apos;il est.</translation>
    </message>
    <message>
        <source>It could not be checked for changes since the preview read it. Saving now may replace changes made by someone else; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question before saving a file on a host whose version could not be read.</extracomment>
        <translation>Impossible de vérifier s&apos;il a changé depuis que l&apos;aperçu l&apos;a lu. Enregistrer maintenant peut remplacer des modifications faites par quelqu&apos;un d&apos;autre&#xa0;; recharger abandonne les vôtres et affiche le fichier tel qu&apos;il est.</translation>
    </message>
</context>
<context>
    <name>EditorEditing</name>
    <message>
        <source>New Editor</source>
        <extracomment>The name of a terminal command just added to the text editors</extracomment>
        <translation>Nouvel éditeur</translation>
    </message>
</context>
<context>
    <name>EntryCounts</name>
    <message>
        <source>1 file</source>
        <extracomment>Part of a sheet&apos;s headline: one file.</extracomment>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>Part of a sheet&apos;s headline: the number of files.</extracomment>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>1 directory</source>
        <extracomment>Part of a sheet&apos;s headline: one folder.</extracomment>
        <translation>1 dossier</translation>
    </message>
    <message>
        <source>%1 directories</source>
        <extracomment>Part of a sheet&apos;s headline: the number of folders.</extracomment>
        <translation>%1 dossiers</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Quondeck can&apos;t rewrite %1 archives, so it can&apos;t delete inside them.</source>
        <extracomment>%1 is an archive format&apos;s name, such as ZIP or RAR.</extracomment>
        <translation>Quondeck ne peut pas réécrire les archives %1, il ne peut donc rien y supprimer.</translation>
    </message>
    <message>
        <source>rar couldn&apos;t delete: %1</source>
        <extracomment>%1 is the rar tool&apos;s output, or &quot;exit status&quot; and a number.</extracomment>
        <translation>rar n&apos;a pas pu supprimer&#xa0;: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and deleting it would also delete “%2”. Nothing was deleted.</source>
        <extracomment>%1 is an entry name with * or ?, %2 another entry rar would delete with it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient * ou&#xa0;? dans son nom, que rar lit comme un motif, et le supprimer supprimerait aussi «&#xa0;%2&#xa0;». Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Deleting inside a RAR archive needs RARLAB&apos;s rar command-line tool. Install it, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>Supprimer dans une archive RAR nécessite l&apos;outil en ligne de commande rar de RARLAB. Installez-le ou, Quondeck fermé, indiquez son chemin comme «&#xa0;rarBinary&#xa0;» dans %1.</translation>
    </message>
    <message>
        <source>The archive changed while it was rewritten.</source>
        <extracomment>Why deleting inside an archive failed: someone else changed it meanwhile.</extracomment>
        <translation>L&apos;archive a changé pendant sa réécriture.</translation>
    </message>
    <message>
        <source>“%1” has other hard links: rewriting it would split them. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» a d&apos;autres liens physiques&#xa0;: le réécrire les séparerait. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>“%1” belongs to another user: rewriting it would make it yours. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>«&#xa0;%1&#xa0;» appartient à un autre utilisateur&#xa0;: le réécrire vous en rendrait propriétaire. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>“%1” is a hard link to “%2” and would lose its data. Nothing was deleted.</source>
        <extracomment>%1 is an entry that stays, a hard link to %2, which was to be deleted.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est un lien physique vers «&#xa0;%2&#xa0;» et perdrait ses données. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>No rar tool at %1. Install RARLAB&apos;s rar command-line tool there, or, with Quondeck closed, set its path as “rarBinary” in %2.</source>
        <extracomment>%1 is the configured path of the rar tool, %2 the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>Aucun outil rar à l&apos;emplacement %1. Installez-y l&apos;outil en ligne de commande rar de RARLAB ou, Quondeck fermé, indiquez son chemin comme «&#xa0;rarBinary&#xa0;» dans %2.</translation>
    </message>
    <message>
        <source>Already exists: %1</source>
        <extracomment>%1 is the name of the archive already there.</extracomment>
        <translation>Existe déjà&#xa0;: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and it would also take “%2” into the archive. Nothing was archived.</source>
        <extracomment>%1 is an item name with * or ?, %2 another item rar would take along.</extracomment>
        <translation>«&#xa0;%1&#xa0;» contient * ou&#xa0;? dans son nom, que rar lit comme un motif, et il ajouterait aussi «&#xa0;%2&#xa0;» à l&apos;archive. Rien n&apos;a été archivé.</translation>
    </message>
    <message>
        <source>rar exited with %1.</source>
        <extracomment>%1 is the rar tool&apos;s exit status; its last output lines follow.</extracomment>
        <translation>rar s&apos;est terminé avec %1.</translation>
    </message>
    <message>
        <source>The items to compress must be in one directory.</source>
        <extracomment>Items for one RAR archive came from several folders.</extracomment>
        <translation>Les éléments à compresser doivent se trouver dans un seul dossier.</translation>
    </message>
    <message>
        <source>ImageMagick was not found at %1. Install it (apt install imagemagick) or, with Quondeck closed, set its path as “magickBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “magickBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>ImageMagick est introuvable à l&apos;emplacement %1. Installez-le (apt install imagemagick) ou, Quondeck fermé, indiquez son chemin comme «&#xa0;magickBinary&#xa0;» dans %2.</translation>
    </message>
    <message>
        <source>Ghostscript was not found at %1. Install it (apt install ghostscript) or, with Quondeck closed, set its path as “ghostscriptBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “ghostscriptBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>Ghostscript est introuvable à l&apos;emplacement %1. Installez-le (apt install ghostscript) ou, Quondeck fermé, indiquez son chemin comme «&#xa0;ghostscriptBinary&#xa0;» dans %2.</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1.</source>
        <extracomment>%1 is the picture&apos;s file name.</extracomment>
        <translation>ImageMagick n&apos;a pas pu convertir %1.</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>Ghostscript n&apos;a pas pu compresser %1.</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1:</source>
        <extracomment>%1 is the picture&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>ImageMagick n&apos;a pas pu convertir %1&#xa0;:</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1:</source>
        <extracomment>%1 is the document&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>Ghostscript n&apos;a pas pu compresser %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 is not a JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 or ICO picture, so it was not converted.</source>
        <extracomment>%1 is a file name; the file was not handed to ImageMagick.</extracomment>
        <translation>%1 n&apos;est pas une image JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 ou ICO&#xa0;; il n&apos;a donc pas été converti.</translation>
    </message>
    <message>
        <source>%1 does not begin as a PDF document, so it was not compressed.</source>
        <extracomment>%1 is a file name; the file was not handed to Ghostscript.</extracomment>
        <translation>%1 ne commence pas comme un document PDF, il n&apos;a donc pas été compressé.</translation>
    </message>
    <message>
        <source>“%1” is not a picture format: a format is 1 to 10 letters or digits, such as jpg.</source>
        <extracomment>%1 is the output format of an image preset as stored.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un format d&apos;image&#xa0;: un format compte de 1 à 10 lettres ou chiffres, comme jpg.</translation>
    </message>
    <message>
        <source>The suffix “%1” cannot be part of a file name.</source>
        <extracomment>%1 is the file-name suffix of a preset as stored.</extracomment>
        <translation>Le suffixe «&#xa0;%1&#xa0;» ne peut pas faire partie d&apos;un nom de fichier.</translation>
    </message>
    <message>
        <source>Could not connect.</source>
        <extracomment>A host could not be reached; ssh&apos;s own words may follow.</extracomment>
        <translation>Connexion impossible.</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <extracomment>The connection to a host broke; details may follow.</extracomment>
        <translation>La connexion a été perdue.</translation>
    </message>
    <message>
        <source>The SFTP server said something unexpected. %1</source>
        <extracomment>%1 describes the reply that made no sense.</extracomment>
        <translation>Le serveur SFTP a répondu de façon inattendue. %1</translation>
    </message>
    <message>
        <source>No such file on the host: %1</source>
        <extracomment>%1 is the name of the missing item.</extracomment>
        <translation>Fichier introuvable sur l&apos;hôte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Permission denied on the host: %1</source>
        <extracomment>%1 is the name of the item.</extracomment>
        <translation>Permission refusée sur l&apos;hôte&#xa0;: %1</translation>
    </message>
    <message>
        <source>The host refused: %1</source>
        <extracomment>%1 is the name of the item the host refused to act on.</extracomment>
        <translation>L&apos;hôte a refusé&#xa0;: %1</translation>
    </message>
    <message>
        <source>No longer there: %1</source>
        <extracomment>A file operation&apos;s source went away; %1 is its name.</extracomment>
        <translation>N&apos;existe plus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Already exists at the destination: %1</source>
        <extracomment>%1 is the name of the item in the way.</extracomment>
        <translation>Existe déjà à la destination&#xa0;: %1</translation>
    </message>
    <message>
        <source>Source and destination are the same: %1</source>
        <extracomment>%1 is the item&apos;s name.</extracomment>
        <translation>La source et la destination sont identiques&#xa0;: %1</translation>
    </message>
    <message>
        <source>“%1” can&apos;t go into itself: the destination is inside it.</source>
        <extracomment>%1 is the name of the folder being copied or moved.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas aller dans lui-même&#xa0;: la destination se trouve à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>%1 is the name as the user typed it.</extracomment>
        <translation>Nom inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not moved: %1 is missing at the destination, so the original was kept.</source>
        <extracomment>%1 is the name of the moved item.</extracomment>
        <translation>Non déplacé&#xa0;: %1 est absent de la destination, l&apos;original a donc été conservé.</translation>
    </message>
    <message>
        <source>Not moved: %1 has %2 bytes at the destination instead of %3, so the original was kept.</source>
        <extracomment>%1 is the item&apos;s name, %2 the size found, %3 the size expected.</extracomment>
        <translation>Non déplacé&#xa0;: %1 fait %2 octets à la destination au lieu de %3, l&apos;original a donc été conservé.</translation>
    </message>
    <message>
        <source>Not moved: %1 changed while it was being moved, so the original was kept.</source>
        <extracomment>%1 is the name of an item that was written to while it was being moved.</extracomment>
        <translation>Non déplacé&#xa0;: %1 a changé pendant le déplacement, l&apos;original a donc été conservé.</translation>
    </message>
    <message>
        <source>1 item left out:</source>
        <extracomment>First line of the report of the one item an operation left out.</extracomment>
        <translation>1 élément ignoré&#xa0;:</translation>
    </message>
    <message>
        <source>%1 items left out:</source>
        <extracomment>First line of the report of items an operation left out; %1 is their number.</extracomment>
        <translation>%1 éléments ignorés&#xa0;:</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One item an operation left out: %1 is its path, %2 the reason.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the report of items left out; %1 is the number of items not listed.</extracomment>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>An error of unknown kind.</extracomment>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>FileInfoPane</name>
    <message>
        <source>Kind</source>
        <extracomment>File information pane: row label, the file&apos;s type</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>File information pane: the exact size; %1 is the number of bytes with the locale&apos;s grouping</extracomment>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>File information pane: the short size (%1) followed by the exact one (%2)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>File information pane: row label, the file&apos;s birth time</extracomment>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Permissions</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Owner</source>
        <extracomment>File information pane: row label, the owner and the group</extracomment>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Link target</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>Cible du lien</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <source>“%1” is not an application that can be started.</source>
        <extracomment>%1 is the editor&apos;s desktop file, chosen in the settings</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une application qui peut être lancée.</translation>
    </message>
    <message>
        <source>Could not start “%1”: %2</source>
        <extracomment>%1 is the editor&apos;s desktop file, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de lancer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the system&apos;s reason (such as &quot;no application is registered&quot;)</extracomment>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a web address, %2 the system&apos;s reason (such as &quot;Operation not supported&quot; when there is no browser)</extracomment>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not start “%1”.</source>
        <extracomment>%1 is the editor program chosen in the settings</extracomment>
        <translation>Impossible de lancer «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FileSearchError</name>
    <message>
        <source>Invalid regular expression: %1</source>
        <extracomment>Find Files: the name pattern does not compile. %1 is the engine&apos;s own description.</extracomment>
        <translation>Expression régulière non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hex bytes are pairs of digits 0–9 and A–F, spaces allowed.</source>
        <extracomment>Find Files: the content in hex mode is not a byte sequence.</extracomment>
        <translation>Les octets hexadécimaux sont des paires de chiffres 0–9 et A–F, espaces autorisés.</translation>
    </message>
</context>
<context>
    <name>FileSearchQuery</name>
    <message>
        <source>containing bytes %1</source>
        <extracomment>Find Files summary of a search by bytes; %1 is the bytes as typed.</extracomment>
        <translation>contenant les octets %1</translation>
    </message>
    <message>
        <source>containing “%1”</source>
        <extracomment>Find Files summary of a search by text; %1 is the text as typed.</extracomment>
        <translation>contenant «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>every file</source>
        <extracomment>Find Files summary of a search without name or content.</extracomment>
        <translation>tous les fichiers</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>Name</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list, over both the exact and the short size</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: date and time together</extracomment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the permission bits, as &quot;rwxr-xr-x&quot;</extracomment>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the user who owns the file</extracomment>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the group that owns the file</extracomment>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <extracomment>File list column, in the header&apos;s menu: the size in bytes</extracomment>
        <translation>Taille (octets)</translation>
    </message>
    <message>
        <source>Size (short)</source>
        <extracomment>File list column, in the header&apos;s menu: the size as &quot;1.2 MB&quot;</extracomment>
        <translation>Taille (courte)</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Propriétaire</translation>
    </message>
</context>
<context>
    <name>FilesCommands</name>
    <message>
        <source>Root mode</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Mode root</translation>
    </message>
    <message>
        <source>Work as root in the active panel, through sudo (asks for your password)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Travailler en root dans le panneau actif, via sudo (demande votre mot de passe)</translation>
    </message>
    <message>
        <source>Leave root mode</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Quitter le mode root</translation>
    </message>
    <message>
        <source>Back to your own user in the active panel, in the same directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Revenir à votre propre utilisateur dans le panneau actif, dans le même dossier</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Afficher les tailles courtes</translation>
    </message>
    <message>
        <source>Swap the Size (bytes) and Size (short) columns — both lists</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Permuter les colonnes Taille (octets) et Taille (courte) — dans les deux listes</translation>
    </message>
    <message>
        <source>Show exact sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Afficher les tailles exactes</translation>
    </message>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Afficher/masquer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Show or hide the preview pane for the current file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Afficher ou masquer le volet d&apos;aperçu du fichier courant</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Aperçu dans l&apos;autre panneau</translation>
    </message>
    <message>
        <source>The preview fills the other panel and follows this one&apos;s cursor</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>L&apos;aperçu occupe l&apos;autre panneau et suit le curseur de celui-ci</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Afficher/masquer l&apos;aperçu brut</translation>
    </message>
    <message>
        <source>The file&apos;s own bytes — markup for an SVG, a hex dump for a PDF</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Les octets mêmes du fichier — le balisage d&apos;un SVG, un vidage hexadécimal d&apos;un PDF</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ouvrir avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>Hand the selection to whatever the desktop opens it with; from a host or an archive, a copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Confier la sélection à l&apos;application que le bureau associe&#xa0;; depuis un hôte ou une archive, une copie</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ouvrir un terminal ici</translation>
    </message>
    <message>
        <source>Start the terminal application in the active panel&apos;s directory; on a host, ssh to it there</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Lancer l&apos;application de terminal dans le dossier du panneau actif&#xa0;; sur un hôte, s&apos;y connecter en ssh à cet endroit</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Copier la sélection dans l&apos;autre panneau, ou là où l&apos;indique la boîte de dialogue</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Déplacer la sélection dans l&apos;autre panneau, ou là où l&apos;indique la boîte de dialogue</translation>
    </message>
    <message>
        <source>New folder</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Create a folder in the active panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Créer un dossier dans le panneau actif</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Supprimer (mettre à la corbeille)</translation>
    </message>
    <message>
        <source>Send the selection to the Trash, so the file manager can undo it (also {#117}); on a host or inside an archive, delete it</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Envoyer la sélection à la corbeille, pour que le gestionnaire de fichiers puisse l&apos;annuler (aussi {#117})&#xa0;; sur un hôte ou dans une archive, la supprimer</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Delete the selection without the Trash, after a red warning (also {⇧⌘#51}, {⇧#100}); it can&apos;t be undone</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Supprimer la sélection sans passer par la corbeille, après un avertissement en rouge (aussi {⇧⌘#51}, {⇧#100})&#xa0;; c&apos;est irréversible</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Calculer la taille du dossier</translation>
    </message>
    <message>
        <source>Sum this directory, or every directory here from &quot;..&quot;</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Calculer la taille de ce dossier, ou de chaque dossier ici depuis «&#xa0;..&#xa0;»</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Relire le dossier</translation>
    </message>
    <message>
        <source>Re-read the active panel and drop the sizes it computed</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Relire le panneau actif et oublier les tailles qu&apos;il a calculées</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Synchroniser l&apos;autre panneau ici</translation>
    </message>
    <message>
        <source>Make the opposite panel show this panel&apos;s directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Faire afficher au panneau opposé le dossier de ce panneau</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Copier les chemins dans le presse-papiers</translation>
    </message>
    <message>
        <source>The absolute paths of the selection, one per line</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Les chemins absolus de la sélection, un par ligne</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Enregistrer la modification de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Write the changes made in the preview (its pencil) to the file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Écrire dans le fichier les modifications faites dans l&apos;aperçu (son crayon)</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Comparer les dossiers (récursif)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, every level down, ~/.diffignore applied</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Le dossier de ce panneau comparé à celui de l&apos;autre, à tous les niveaux, ~/.diffignore appliqué</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Comparer les dossiers (non récursif)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, only what is directly in them</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Le dossier de ce panneau comparé à celui de l&apos;autre, seulement leur contenu direct</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Comparer le fichier</translation>
    </message>
    <message>
        <source>The file under the cursor against the one of the same name across</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Le fichier sous le curseur comparé à celui de même nom en face</translation>
    </message>
    <message>
        <source>View as list</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Afficher en liste</translation>
    </message>
    <message>
        <source>The active panel as a list with columns</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Le panneau actif en liste avec colonnes</translation>
    </message>
    <message>
        <source>View as thumbnails</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Afficher en vignettes</translation>
    </message>
    <message>
        <source>The active panel as a grid of thumbnails; their size with the slider at its foot, {⌘+} / {⌘-} or {⌘} + scroll</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Le panneau actif en grille de vignettes&#xa0;; leur taille avec le curseur en bas, {⌘+} / {⌘-} ou {⌘} + molette</translation>
    </message>
    <message>
        <source>Connect to SFTP host…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Se connecter à un hôte SFTP…</translation>
    </message>
    <message>
        <source>Show a host&apos;s directory in the active panel, over ssh</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Afficher le dossier d&apos;un hôte dans le panneau actif, via ssh</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Bring the active panel back from the host to this computer</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ramener le panneau actif de l&apos;hôte vers cet ordinateur</translation>
    </message>
    <message>
        <source>Git pull</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git pull</translation>
    </message>
    <message>
        <source>git pull in the repository the active panel stands in, as the bar&apos;s button</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>git pull dans le dépôt où se trouve le panneau actif, comme le bouton de la barre</translation>
    </message>
    <message>
        <source>Git commit…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git commit…</translation>
    </message>
    <message>
        <source>Pick the changed files, write the message, commit — and push if you like</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Choisir les fichiers modifiés, écrire le message, valider — et pousser si vous le souhaitez</translation>
    </message>
    <message>
        <source>Git push</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git push</translation>
    </message>
    <message>
        <source>git push in the repository the active panel stands in; sets the upstream when there is none</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>git push dans le dépôt où se trouve le panneau actif&#xa0;; définit la branche amont s&apos;il n&apos;y en a pas</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Menu des commandes</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ouvrir cette palette</translation>
    </message>
    <message>
        <source>Find files</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>By name, wildcards or a regular expression, by text or hex bytes inside, into archives too</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Par nom, caractères génériques ou expression régulière, par texte ou octets hexadécimaux contenus, y compris dans les archives</translation>
    </message>
    <message>
        <source>Find in the preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Rechercher dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Search the text the preview shows: case, whole words, regular expressions</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Rechercher dans le texte affiché par l&apos;aperçu&#xa0;: casse, mots entiers, expressions régulières</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>The next match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>L&apos;occurrence suivante de la barre de recherche de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>The previous match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>L&apos;occurrence précédente de la barre de recherche de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Agrandir la police</translation>
    </message>
    <message>
        <source>One point larger, or larger thumbnails in a grid; {⌘} + scroll does the same</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un point de plus, ou des vignettes plus grandes dans une grille&#xa0;; {⌘} + molette fait de même</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Réduire la police</translation>
    </message>
    <message>
        <source>One point smaller, or smaller thumbnails in a grid</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un point de moins, ou des vignettes plus petites dans une grille</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Thème, ordre des noms, police et couleurs des listes</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Quitter, comme F10 dans tout gestionnaire à deux panneaux</translation>
    </message>
</context>
<context>
    <name>GitAction</name>
    <message>
        <source>Pull</source>
        <extracomment>git action</extracomment>
        <translation>Tirer</translation>
    </message>
    <message>
        <source>Commit…</source>
        <extracomment>git action</extracomment>
        <translation>Valider…</translation>
    </message>
    <message>
        <source>Push</source>
        <extracomment>git action</extracomment>
        <translation>Pousser</translation>
    </message>
    <message>
        <source>Pulling…</source>
        <extracomment>Shown in the git bar while a pull runs.</extracomment>
        <translation>Tirage en cours…</translation>
    </message>
    <message>
        <source>Committing…</source>
        <extracomment>Shown in the git bar while a commit runs.</extracomment>
        <translation>Validation en cours…</translation>
    </message>
    <message>
        <source>Pushing…</source>
        <extracomment>Shown in the git bar while a push runs.</extracomment>
        <translation>Poussée en cours…</translation>
    </message>
    <message>
        <source>git pull: bring the branch up to date with its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Pull button.</extracomment>
        <translation>git pull&#xa0;: mettre la branche à jour depuis sa branche amont</translation>
    </message>
    <message>
        <source>Pick the changes to add, write the message, commit — and push, if you like</source>
        <extracomment>Tooltip of the git bar&apos;s Commit button.</extracomment>
        <translation>Choisir les modifications à ajouter, écrire le message, valider — et pousser, si vous le souhaitez</translation>
    </message>
    <message>
        <source>git push: send the branch&apos;s commits to its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Push button.</extracomment>
        <translation>git push&#xa0;: envoyer les commits de la branche vers sa branche amont</translation>
    </message>
</context>
<context>
    <name>GitRun</name>
    <message>
        <source>Stopped</source>
        <extracomment>A git run the user stopped.</extracomment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Output truncated at %1 bytes</source>
        <extracomment>%1 is the byte limit, written with digit grouping.</extracomment>
        <translation>Sortie tronquée à %1 octets</translation>
    </message>
    <message>
        <source>git exited with %1</source>
        <extracomment>%1 is git&apos;s exit status.</extracomment>
        <translation>git s&apos;est terminé avec %1</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A git run that printed nothing.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The output window of a git run the user stopped.</extracomment>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>(nothing printed)</source>
        <extracomment>The output window of a git run that printed nothing.</extracomment>
        <translation>(rien n&apos;a été affiché)</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <extracomment>%1 is the program&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;exécuter %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HexEditing</name>
    <message>
        <source>Typing</source>
        <extracomment>Undo action name: bytes typed in the hex editor</extracomment>
        <translation>Saisie</translation>
    </message>
</context>
<context>
    <name>ImageInfo</name>
    <message>
        <source>Path</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Image information: row label, the file&apos;s type</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Image information: the size row&apos;s value; %1 is the number of bytes with the locale&apos;s grouping</extracomment>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Image information: section title</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>Image information: row label, the picture&apos;s format</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Frames</source>
        <extracomment>Image information: row label</extracomment>
        <translation>Trames</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>Image information: section title</extracomment>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>%1 bytes of data</source>
        <extracomment>Image information: a value that is raw bytes; %1 is their count</extracomment>
        <translation>%1 octets de données</translation>
    </message>
</context>
<context>
    <name>ImagePreset</name>
    <message>
        <source>original size</source>
        <extracomment>Image preset summary: the picture keeps its size</extracomment>
        <translation>taille d&apos;origine</translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>Image preset summary: a side of the size box that follows the picture&apos;s proportions</extracomment>
        <translation>auto</translation>
    </message>
    <message>
        <source>quality %1</source>
        <extracomment>Image preset summary; %1 is the compression quality (1 to 100)</extracomment>
        <translation>qualité %1</translation>
    </message>
</context>
<context>
    <name>KeyAction</name>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Afficher/masquer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aperçu dans l&apos;autre panneau</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Afficher/masquer l&apos;aperçu brut</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ouvrir avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ouvrir un terminal ici</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>New folder</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Supprimer (mettre à la corbeille)</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Calculer la taille du dossier</translation>
    </message>
    <message>
        <source>Compute directory size again</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Recalculer la taille du dossier</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Relire le dossier</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Synchroniser l&apos;autre panneau ici</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Copier les chemins dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Enregistrer la modification de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Comparer les dossiers (récursif)</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Comparer les dossiers (non récursif)</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Comparer le fichier</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Afficher les tailles courtes</translation>
    </message>
    <message>
        <source>View as list</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Afficher en liste</translation>
    </message>
    <message>
        <source>View as thumbnails</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Afficher en vignettes</translation>
    </message>
    <message>
        <source>Connect to SFTP host…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Se connecter à un hôte SFTP…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Root mode</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Mode root</translation>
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
        <translation>Ouvrir le dossier ou le fichier</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Go up to the parent</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Remonter au dossier parent</translation>
    </message>
    <message>
        <source>Go to the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aller à l&apos;autre panneau</translation>
    </message>
    <message>
        <source>Mark and go to the next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Marquer et passer au suivant</translation>
    </message>
    <message>
        <source>Mark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Marquer selon un masque…</translation>
    </message>
    <message>
        <source>Mark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Marquer selon un masque, dossiers compris…</translation>
    </message>
    <message>
        <source>Unmark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Démarquer selon un masque…</translation>
    </message>
    <message>
        <source>Unmark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Démarquer selon un masque, dossiers compris…</translation>
    </message>
    <message>
        <source>Invert the marks</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Inverser les marques</translation>
    </message>
    <message>
        <source>Invert the marks, folders too</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Inverser les marques, dossiers compris</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Afficher les lignes</translation>
    </message>
    <message>
        <source>Show structure</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Afficher la structure</translation>
    </message>
    <message>
        <source>SQL editor</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Éditeur SQL</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Nouvelle connexion…</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Modifier la connexion…</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Supprimer la connexion…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Split left and right</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Diviser à gauche et à droite</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Diviser en haut et en bas</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aller à l&apos;autre volet</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Fermer le volet</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Police du terminal à la taille des listes</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Menu des commandes</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Agrandir la police</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Réduire la police</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aller à un onglet Fichiers</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aller à un onglet SQL</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Aller à un onglet Terminal</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Onglet suivant</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Onglet précédent</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>KeyboardSections</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Lists</source>
        <extracomment>Section of the keyboard settings: keys of the file lists</extracomment>
        <translation>Listes</translation>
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
        <translation>Onglets et application</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>Run “%1”?</source>
        <extracomment>Title of the question before opening a program; %1 is its name.</extracomment>
        <translation>Exécuter «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Run %1 programs?</source>
        <extracomment>Title of the question before opening programs; %1 is how many.</extracomment>
        <translation>Exécuter %1 programmes&#xa0;?</translation>
    </message>
    <message>
        <source>Opening these runs them as programs with your rights. Run them only if you trust where they come from.</source>
        <extracomment>Warning before opening programs or desktop launchers.</extracomment>
        <translation>Les ouvrir les exécute comme des programmes avec vos droits. Ne les exécutez que si vous faites confiance à leur provenance.</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Button confirming that programs are run.</extracomment>
        <translation>Exécuter</translation>
    </message>
</context>
<context>
    <name>ListFontPane</name>
    <message>
        <source>Not installed — falling back to the system monospace face</source>
        <extracomment>The List Font pane&apos;s sample line when the chosen font is not installed.</extracomment>
        <translation>Non installée — remplacée par la police à chasse fixe du système</translation>
    </message>
</context>
<context>
    <name>LocalCopyRequest</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two parts of a list, as in &quot;2 files and 1 folder&quot;; %1 is the text so far, %2 the next part.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>1 file</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 fichier</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 fichiers</translation>
    </message>
    <message>
        <source>1 folder</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 dossier</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 dossiers</translation>
    </message>
    <message>
        <source> — %1 bytes%2 plus the folders&apos; contents</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 octets%2 plus le contenu des dossiers</translation>
    </message>
    <message>
        <source> — %1 bytes%2</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 octets%2</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 is not one, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 is the place the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>Cette action ne porte que sur des fichiers de ce disque. %1 n&apos;est pas sur ce disque, donc Quondeck copiera %2 dans un dossier temporaire ici%3.</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 are not, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 lists the places the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>Cette action ne porte que sur des fichiers de ce disque. %1 ne sont pas sur ce disque, donc Quondeck copiera %2 dans un dossier temporaire ici%3.</translation>
    </message>
    <message>
        <source>Changes made to the copies don&apos;t go back.</source>
        <extracomment>The second paragraph of the local-copy question.</extracomment>
        <translation>Les modifications faites sur les copies ne sont pas reportées.</translation>
    </message>
    <message>
        <source>Copying %1 to this computer</source>
        <extracomment>Title of a running local copy; %1 is the item&apos;s name.</extracomment>
        <translation>Copie de %1 vers cet ordinateur</translation>
    </message>
    <message>
        <source>Copying %1 items to this computer</source>
        <extracomment>Title of a running local copy; %1 is the number of items.</extracomment>
        <translation>Copie de %1 éléments vers cet ordinateur</translation>
    </message>
</context>
<context>
    <name>MenuPreview</name>
    <message>
        <source>Default App</source>
        <extracomment>The Open With previews&apos; entry when the default application is not known</extracomment>
        <translation>Application par défaut</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>The Open With previews&apos; entry for the default application; %1 is its name</extracomment>
        <translation>%1 (par défaut)</translation>
    </message>
</context>
<context>
    <name>NavigatorMenu</name>
    <message>
        <source>Refresh</source>
        <extracomment>SQL navigator context menu item: reads the list again.</extracomment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>SQL navigator context menu item on a connection not connected yet.</extracomment>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>SQL navigator context menu item on a connected connection.</extracomment>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Context menu item: open the database</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <extracomment>SQL navigator context menu item on a table: copies its name to the clipboard.</extracomment>
        <translation>Copier le nom</translation>
    </message>
    <message>
        <source>Remove…</source>
        <extracomment>Context menu item: remove a saved SQL connection, after a question</extracomment>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Drop View…</source>
        <extracomment>Context menu item: drop the view on the server, after a question</extracomment>
        <translation>Supprimer la vue…</translation>
    </message>
    <message>
        <source>Drop Table…</source>
        <extracomment>Context menu item: drop the table on the server, after a question</extracomment>
        <translation>Supprimer la table…</translation>
    </message>
    <message>
        <source>Drop %1 Views…</source>
        <extracomment>Context menu item: drop the selected views; %1 is their count</extracomment>
        <translation>Supprimer %1 vues…</translation>
    </message>
    <message>
        <source>Drop %1 Tables and Views…</source>
        <extracomment>Context menu item: drop the selected tables and views; %1 is their count</extracomment>
        <translation>Supprimer %1 tables et vues…</translation>
    </message>
    <message>
        <source>Drop %1 Tables…</source>
        <extracomment>Context menu item: drop the selected tables; %1 is their count</extracomment>
        <translation>Supprimer %1 tables…</translation>
    </message>
    <message>
        <source>New Connection…</source>
        <extracomment>Context menu item beside the rows of the SQL navigator: opens the connection sheet</extracomment>
        <translation>Nouvelle connexion…</translation>
    </message>
    <message>
        <source>Edit Connection…</source>
        <extracomment>Context menu item of a saved connection: opens the connection sheet</extracomment>
        <translation>Modifier la connexion…</translation>
    </message>
    <message>
        <source>Show Rows</source>
        <extracomment>Context menu item of a table: its rows in the workspace</extracomment>
        <translation>Afficher les lignes</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The acknowledgements are written into the program when it is built.</source>
        <extracomment>Shown in the Acknowledgements window when the program holds no acknowledgements.</extracomment>
        <translation>Les remerciements sont inscrits dans le programme lors de sa compilation.</translation>
    </message>
</context>
<context>
    <name>OpenWith</name>
    <message>
        <source>Open with the Default App</source>
        <extracomment>Context menu item on files</extracomment>
        <translation>Ouvrir avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>Open a Copy with the Default App</source>
        <extracomment>Context menu item on remote or archived files: they are copied here first</extracomment>
        <translation>Ouvrir une copie avec l&apos;application par défaut</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Submenu of the file context menu: the applications and editors to open the files with</extracomment>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Submenu of the file context menu: the web browsers to open the files with</extracomment>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Default App</source>
        <extracomment>The default application&apos;s item when the desktop names none</extracomment>
        <translation>Application par défaut</translation>
    </message>
    <message>
        <source>Default App, on a Copy</source>
        <extracomment>The default application&apos;s item for remote or archived files, when the desktop names none</extracomment>
        <translation>Application par défaut, sur une copie</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the application the desktop opens the file with</extracomment>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>%1 (Default, on a Copy)</source>
        <extracomment>%1 is the application the desktop opens the file with; a copy of it is opened</extracomment>
        <translation>%1 (par défaut, sur une copie)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Verb: opening remote or archived files, asked before copying them here</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Verb: editing remote or archived files, asked before copying them here</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit This List…</source>
        <extracomment>Last item of the Open With submenu: opens the settings of these lists</extracomment>
        <translation>Modifier cette liste…</translation>
    </message>
</context>
<context>
    <name>OverwritePolicy</name>
    <message>
        <source>Waiting on you: %1</source>
        <extracomment>Shown as the current item of an operation while an overwrite question waits; %1 is the file name.</extracomment>
        <translation>En attente de votre réponse&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PDFPreset</name>
    <message>
        <source>quality %1</source>
        <extracomment>PDF preset summary; %1 is the JPEG quality (1 to 100)</extracomment>
        <translation>qualité %1</translation>
    </message>
    <message>
        <source>JPEGs kept</source>
        <extracomment>PDF preset summary: JPEG images in the document are not compressed again</extracomment>
        <translation>JPEG conservés</translation>
    </message>
    <message>
        <source>grey</source>
        <extracomment>PDF preset summary: the document is converted to grey</extracomment>
        <translation>niveaux de gris</translation>
    </message>
</context>
<context>
    <name>PaneColourMenu</name>
    <message>
        <source>Background Colour</source>
        <extracomment>Right-click submenu over a pane</extracomment>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Background colour: the theme&apos;s own</extracomment>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Background colour: the standard one</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Other…</source>
        <extracomment>Background colour: pick any in the colour panel</extracomment>
        <translation>Autre…</translation>
    </message>
</context>
<context>
    <name>PanelListing</name>
    <message>
        <source>Cannot open %1 here.</source>
        <extracomment>A panel was asked to list a kind of place this build cannot open; %1 is the place.</extracomment>
        <translation>Impossible d&apos;ouvrir %1 ici.</translation>
    </message>
</context>
<context>
    <name>PanelMenus</name>
    <message>
        <source>No Presets</source>
        <extracomment>Context menu item: the submenu has no presets to offer</extracomment>
        <translation>Aucun préréglage</translation>
    </message>
    <message>
        <source>Show in Preview</source>
        <extracomment>Context menu item on files: the preview pane shows the file</extracomment>
        <translation>Afficher dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Show as Hex</source>
        <extracomment>Context menu item on files: the preview pane shows the file&apos;s bytes</extracomment>
        <translation>Afficher en hexadécimal</translation>
    </message>
    <message>
        <source>Stop Previewing in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel stops showing the preview</extracomment>
        <translation>Arrêter l&apos;aperçu dans l&apos;autre panneau</translation>
    </message>
    <message>
        <source>Preview in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel shows the preview</extracomment>
        <translation>Aperçu dans l&apos;autre panneau</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Copier %n élément vers l&apos;autre panneau</numerusform>
            <numerusform>Copier %n éléments vers l&apos;autre panneau</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Copier l&apos;élément vers l&apos;autre panneau</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Déplacer %n élément vers l&apos;autre panneau</numerusform>
            <numerusform>Déplacer %n éléments vers l&apos;autre panneau</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Déplacer l&apos;élément vers l&apos;autre panneau</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to Trash</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Mettre %n élément à la corbeille</numerusform>
            <numerusform>Mettre %n éléments à la corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to Trash</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Mettre l&apos;élément à la corbeille</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items</source>
        <extracomment>Context menu item on files where there is no Trash; %n is how many</extracomment>
        <translation>
            <numerusform>Supprimer %n élément</numerusform>
            <numerusform>Supprimer %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <extracomment>Context menu item on one file where there is no Trash.</extracomment>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items Permanently</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>Supprimer définitivement %n élément</numerusform>
            <numerusform>Supprimer définitivement %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item Permanently</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>Supprimer définitivement l&apos;élément</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Context menu item on a file</extracomment>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Context menu item on files: the desktop&apos;s file manager shows them selected
----------
Context menu item on a list&apos;s empty space: the desktop&apos;s file manager opens this folder</extracomment>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>Context menu item on files: the desktop&apos;s properties window for them</extracomment>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Add to Quick Access…</source>
        <extracomment>Context menu item on a file or folder: opens the sheet that adds it to the Quick Access places</extracomment>
        <translation>Ajouter à l&apos;accès rapide…</translation>
    </message>
    <message>
        <source>Open in System Terminal</source>
        <extracomment>Context menu item on a list&apos;s empty space: the desktop&apos;s terminal application in this folder</extracomment>
        <translation>Ouvrir dans le terminal du système</translation>
    </message>
    <message>
        <source>Open in Terminal Tab</source>
        <extracomment>Context menu item on a list&apos;s empty space: a new terminal tab in this folder</extracomment>
        <translation>Ouvrir dans un onglet Terminal</translation>
    </message>
    <message>
        <source>Go to the Left Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>Aller à l&apos;emplacement du panneau gauche</translation>
    </message>
    <message>
        <source>Go to the Right Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>Aller à l&apos;emplacement du panneau droit</translation>
    </message>
    <message>
        <source>Move the Left Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>Amener le panneau gauche ici</translation>
    </message>
    <message>
        <source>Move the Right Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>Amener le panneau droit ici</translation>
    </message>
    <message>
        <source>Hide Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>Masquer le volet d&apos;aperçu</translation>
    </message>
    <message>
        <source>Show Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>Afficher le volet d&apos;aperçu</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Context menu item on a list&apos;s empty space: the panel leaves its host</extracomment>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Connect to SFTP Host…</source>
        <extracomment>Context menu item on a list&apos;s empty space: opens the connect sheet</extracomment>
        <translation>Se connecter à un hôte SFTP…</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Context menu item that ends the program</extracomment>
        <translation>Quitter Quondeck</translation>
    </message>
    <message>
        <source>View as List</source>
        <extracomment>Context menu item: the panel shows its items as a list with columns</extracomment>
        <translation>Afficher en liste</translation>
    </message>
    <message>
        <source>View as Thumbnails</source>
        <extracomment>Context menu item: the panel shows its items as a grid of thumbnails</extracomment>
        <translation>Afficher en vignettes</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <extracomment>Context menu item: the folder itself goes on the clipboard</extracomment>
        <translation>Copier le dossier</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Files</source>
        <extracomment>Context menu item: the files themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>Copier %n fichier</numerusform>
            <numerusform>Copier %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Folders</source>
        <extracomment>Context menu item: the folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>Copier %n dossier</numerusform>
            <numerusform>Copier %n dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items</source>
        <extracomment>Context menu item: files and folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>Copier %n élément</numerusform>
            <numerusform>Copier %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to RAR Archive…</source>
        <extracomment>Context menu item on files: opens the sheet that makes a RAR archive of them</extracomment>
        <translation>Ajouter à une archive RAR…</translation>
    </message>
    <message>
        <source>Convert to</source>
        <extracomment>Context menu submenu of image conversion presets</extracomment>
        <translation>Convertir en</translation>
    </message>
    <message>
        <source>ImageMagick Not Found (apt install imagemagick)</source>
        <extracomment>Disabled context menu item; &quot;apt install imagemagick&quot; is a command and stays as it is</extracomment>
        <translation>ImageMagick introuvable (apt install imagemagick)</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <extracomment>Context menu submenu of PDF compression presets</extracomment>
        <translation>Compresser le PDF</translation>
    </message>
    <message>
        <source>Ghostscript Not Found (apt install ghostscript)</source>
        <extracomment>Disabled context menu item; &quot;apt install ghostscript&quot; is a command and stays as it is</extracomment>
        <translation>Ghostscript introuvable (apt install ghostscript)</translation>
    </message>
    <message>
        <source>Eject “%1”</source>
        <extracomment>Context menu item; %1 is the volume&apos;s folder name</extracomment>
        <translation>Éjecter «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>Eject %n Volumes</source>
        <extracomment>Context menu item; %n is how many volumes</extracomment>
        <translation>
            <numerusform>Éjecter %n volume</numerusform>
            <numerusform>Éjecter %n volumes</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Presets…</source>
        <extracomment>Last item of the Convert to and Compress PDF submenus: opens the settings of their presets</extracomment>
        <translation>Modifier les préréglages…</translation>
    </message>
</context>
<context>
    <name>PendingOperation</name>
    <message>
        <source>Copy?</source>
        <extracomment>Title of the question before a copy.</extracomment>
        <translation>Copier&#xa0;?</translation>
    </message>
    <message>
        <source>Move?</source>
        <extracomment>Title of the question before a move.</extracomment>
        <translation>Déplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <extracomment>Title of the question before moving items to the Trash.</extracomment>
        <translation>Mettre à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Permanently?</source>
        <extracomment>Title of the question before deleting local items without the Trash.</extracomment>
        <translation>Supprimer définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <extracomment>Title of the question before deleting items on a host or inside an archive.</extracomment>
        <translation>Supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button confirming a copy</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Button confirming a move</extracomment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <extracomment>Button confirming a move to the Trash.</extracomment>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <extracomment>Button confirming a deletion without the Trash.</extracomment>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button confirming a deletion on a host or inside an archive.</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>Question before a copy; %1 is the item or count, %2 the destination.</extracomment>
        <translation>Copier %1 vers %2</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>Question before a move; %1 is the item or count, %2 the destination.</extracomment>
        <translation>Déplacer %1 vers %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 goes to the Trash.</source>
        <extracomment>Question before moving to the Trash; %1 is the item or count (&quot;2 items&quot;), which the verb agrees with.</extracomment>
        <translation>
            <numerusform>%1 va à la corbeille.</numerusform>
            <numerusform>%1 vont à la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will be deleted without going through the Trash. This cannot be undone.</source>
        <extracomment>Warning before deleting local items; %1 is the item or count.</extracomment>
        <translation>Quondeck va supprimer %1 sans passer par la corbeille. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <extracomment>Warning before deleting remote items; %1 is the item or count, %2 the host.</extracomment>
        <translation>Quondeck va supprimer %1 de %2. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <comment>from an archive</comment>
        <extracomment>Warning before deleting items inside an archive; %1 is the item or count, %2 the archive&apos;s name.</extracomment>
        <translation>Quondeck va supprimer %1 de %2. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <extracomment>Number of items a question is about.</extracomment>
        <translation>%1 éléments</translation>
    </message>
</context>
<context>
    <name>PendingRemoval</name>
    <message>
        <source>Remove the connection “%1”?</source>
        <extracomment>Title of the question before a saved SQL connection is removed; %1 is its name</extracomment>
        <translation>Supprimer la connexion «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Drop the view “%1”?</source>
        <extracomment>Title of the question before a view is dropped on the server; %1 is its name</extracomment>
        <translation>Supprimer la vue «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Drop the table “%1”?</source>
        <extracomment>Title of the question before a table is dropped on the server; %1 is its name</extracomment>
        <translation>Supprimer la table «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Drop %1 views?</source>
        <extracomment>Title of the question before several views are dropped; %1 is their count</extracomment>
        <translation>Supprimer %1 vues&#xa0;?</translation>
    </message>
    <message>
        <source>Drop %1 tables and views?</source>
        <extracomment>Title of the question before tables and views are dropped together; %1 is their count</extracomment>
        <translation>Supprimer %1 tables et vues&#xa0;?</translation>
    </message>
    <message>
        <source>Drop %1 tables?</source>
        <extracomment>Title of the question before several tables are dropped; %1 is their count</extracomment>
        <translation>Supprimer %1 tables&#xa0;?</translation>
    </message>
    <message>
        <source>Only the entry in this list and its password in the keyring go; nothing on the server changes.</source>
        <extracomment>Message of the question before a saved SQL connection is removed</extracomment>
        <translation>Seules l&apos;entrée de cette liste et son mot de passe dans le trousseau disparaissent&#xa0;; rien ne change sur le serveur.</translation>
    </message>
    <message>
        <source>DROP VIEW on the server. The data shown stays where it is.</source>
        <extracomment>Message of the question before views are dropped</extracomment>
        <translation>DROP VIEW sur le serveur. Les données affichées restent où elles sont.</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the table and every row in it are gone for good. There is no undo.</source>
        <extracomment>Message of the question before one table is dropped</extracomment>
        <translation>DROP TABLE sur le serveur&#xa0;: la table et toutes ses lignes disparaissent définitivement. Impossible d&apos;annuler.</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the tables and every row in them are gone for good. There is no undo.</source>
        <extracomment>Message of the question before several tables are dropped</extracomment>
        <translation>DROP TABLE sur le serveur&#xa0;: les tables et toutes leurs lignes disparaissent définitivement. Impossible d&apos;annuler.</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button that removes a saved SQL connection</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Drop Table</source>
        <extracomment>Button that drops one table on the server</extracomment>
        <translation>Supprimer la table</translation>
    </message>
    <message>
        <source>Drop View</source>
        <extracomment>Button that drops one view on the server</extracomment>
        <translation>Supprimer la vue</translation>
    </message>
    <message>
        <source>Drop Tables</source>
        <extracomment>Button that drops several tables on the server</extracomment>
        <translation>Supprimer les tables</translation>
    </message>
    <message>
        <source>Drop Views</source>
        <extracomment>Button that drops several views on the server</extracomment>
        <translation>Supprimer les vues</translation>
    </message>
    <message>
        <source>Drop Tables And Views</source>
        <extracomment>Button that drops tables and views on the server</extracomment>
        <translation>Supprimer tables et vues</translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a preset&apos;s name</extracomment>
        <translation>Nom dans le menu</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Placeholder of an empty name suffix</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>Heading of the command line a preset gives</extracomment>
        <translation>Commande</translation>
    </message>
</context>
<context>
    <name>PresetPreview</name>
    <message>
        <source>Fits inside %1 × %2, proportions kept.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width, %2 the height in pixels</extracomment>
        <translation>Tient dans %1 × %2, proportions conservées.</translation>
    </message>
    <message>
        <source>%1 px wide; the height follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width in pixels</extracomment>
        <translation>%1 px de large&#xa0;; la hauteur suit les proportions.</translation>
    </message>
    <message>
        <source>%1 px high; the width follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the height in pixels</extracomment>
        <translation>%1 px de haut&#xa0;; la largeur suit les proportions.</translation>
    </message>
    <message>
        <source>Both empty: the original size.</source>
        <extracomment>Hint under a preset&apos;s size fields when neither is set</extracomment>
        <translation>Les deux vides&#xa0;: la taille d&apos;origine.</translation>
    </message>
</context>
<context>
    <name>PresetValues</name>
    <message>
        <source>A name is one line: no tabs or line breaks.</source>
        <extracomment>Error under a preset&apos;s name field</extracomment>
        <translation>Un nom tient sur une ligne&#xa0;: ni tabulations ni sauts de ligne.</translation>
    </message>
    <message>
        <source>A name has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name field; %1 is the limit</extracomment>
        <translation>Un nom compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A suffix is part of a file name: no “/”.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>Un suffixe fait partie d&apos;un nom de fichier&#xa0;: pas de «&#xa0;/&#xa0;».</translation>
    </message>
    <message>
        <source>A suffix holds no tabs, line breaks or other control characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>Un suffixe ne contient ni tabulations, ni sauts de ligne, ni autres caractères de contrôle.</translation>
    </message>
    <message>
        <source>A suffix has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field; %1 is the limit</extracomment>
        <translation>Un suffixe compte au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Type a whole number of dots per inch.</source>
        <extracomment>Error under a preset&apos;s resolution field</extracomment>
        <translation>Saisissez un nombre entier de points par pouce.</translation>
    </message>
    <message>
        <source>The resolution is 1 to %1 dpi.</source>
        <extracomment>Error under a preset&apos;s resolution field; %1 is the highest resolution</extracomment>
        <translation>La résolution va de 1 à %1 ppp.</translation>
    </message>
    <message>
        <source>A side has at most %1 pixels.</source>
        <extracomment>Error under a preset&apos;s size fields; %1 is the largest side</extracomment>
        <translation>Un côté compte au plus %1 pixels.</translation>
    </message>
    <message>
        <source>ImageMagick doesn&apos;t write “%1” here: pick a format from the list.</source>
        <extracomment>Error under a preset&apos;s format picker; %1 is the stored format</extracomment>
        <translation>ImageMagick n&apos;écrit pas «&#xa0;%1&#xa0;» ici&#xa0;: choisissez un format dans la liste.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>Title of a preset whose name is empty</extracomment>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>PreviewCopy</name>
    <message>
        <source>Copy Image</source>
        <extracomment>Menu item: copies the previewed picture to the clipboard.</extracomment>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Copy PDF File</source>
        <extracomment>Menu item: copies the previewed PDF file to the clipboard.</extracomment>
        <translation>Copier le fichier PDF</translation>
    </message>
    <message>
        <source>Copy Video File</source>
        <extracomment>Menu item: copies the previewed video file to the clipboard.</extracomment>
        <translation>Copier le fichier vidéo</translation>
    </message>
    <message>
        <source>Copy Audio File</source>
        <extracomment>Menu item: copies the previewed audio file to the clipboard.</extracomment>
        <translation>Copier le fichier audio</translation>
    </message>
    <message>
        <source>Copy File</source>
        <extracomment>Menu item: copies the previewed file to the clipboard.</extracomment>
        <translation>Copier le fichier</translation>
    </message>
</context>
<context>
    <name>PreviewTextView</name>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the text preview that selects the whole text.</extracomment>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>PreviewZoomGesture</name>
    <message>
        <source>%1 + wheel</source>
        <extracomment>Zoom by turning the mouse wheel while holding a key (%1, such as &quot;Ctrl&quot;)</extracomment>
        <translation>%1 + molette</translation>
    </message>
</context>
<context>
    <name>QueryHistory</name>
    <message>
        <source>-- … %1 more characters, not kept in the history</source>
        <extracomment>Ends a statement in the query history that was too long to keep whole; %1 is the number of characters left out, with the locale&apos;s grouping (&quot;12,345&quot;).</extracomment>
        <translation>-- … %1 caractères de plus, non conservés dans l&apos;historique</translation>
    </message>
    <message>
        <source>-- password statement not kept</source>
        <extracomment>Stands in the query history for a statement that may hold a password, after its first word.</extracomment>
        <translation>-- instruction avec mot de passe non conservée</translation>
    </message>
</context>
<context>
    <name>QuondeckApp</name>
    <message>
        <source>Quondeck can&apos;t keep its state</source>
        <extracomment>Title of the warning shown at start when the program&apos;s own folder cannot be made.</extracomment>
        <translation>Quondeck ne peut pas conserver son état</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2. Folder sizes and other state are not kept.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Le dossier %1 n&apos;a pas pu être créé&#xa0;: %2. Les tailles des dossiers et le reste de l&apos;état ne sont pas conservés.</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t save its settings</source>
        <extracomment>Title of the warning shown at start when the settings file is damaged and cannot be kept aside.
----------
Title of the warning shown when a settings change cannot be written.</extracomment>
        <translation>Quondeck ne peut pas enregistrer ses paramètres</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full, and it could not be kept aside: %2. The settings that could be read are used; the file is left as it is, and changes are not saved until the next start.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être lu entièrement, ni être mis de côté&#xa0;: %2. Les paramètres lisibles sont utilisés&#xa0;; le fichier reste tel quel, et les modifications ne sont pas enregistrées jusqu&apos;au prochain démarrage.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2. Changes last until Quondeck quits, and each new change tries to save them again.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être écrit&#xa0;: %2. Les modifications durent jusqu&apos;à la fermeture de Quondeck, et chaque nouvelle modification tente de les enregistrer à nouveau.</translation>
    </message>
</context>
<context>
    <name>RarArchiver</name>
    <message>
        <source>Store</source>
        <extracomment>RAR compression level 0: no compression</extracomment>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Fastest</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>RAR compression level</extracomment>
        <translation>Maximale</translation>
    </message>
</context>
<context>
    <name>RarDestination</name>
    <message>
        <source>No such directory: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the folder exactly as typed.</extracomment>
        <translation>Dossier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the name as typed, trimmed.</extracomment>
        <translation>Nom inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Something named %1 is already there.</source>
        <extracomment>Problem line of the RAR sheet; %1 is the archive&apos;s file name.</extracomment>
        <translation>Un élément nommé %1 existe déjà.</translation>
    </message>
</context>
<context>
    <name>RarRequest</name>
    <message>
        <source>Add %1 to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 is the item&apos;s name.
----------
Headline of the RAR sheet; %1 counts the folders.</extracomment>
        <translation>Ajouter %1 à une archive RAR</translation>
    </message>
    <message>
        <source>Add %1 (%2 bytes) to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 counts the items, %2 is the files&apos; size in bytes.</extracomment>
        <translation>Ajouter %1 (%2 octets) à une archive RAR</translation>
    </message>
</context>
<context>
    <name>RawFileView</name>
    <message>
        <source>… truncated at %1 bytes</source>
        <extracomment>Ends a preview that shows only the start of a file; %1 is the number of bytes shown.</extracomment>
        <translation>… tronqué à %1 octets</translation>
    </message>
</context>
<context>
    <name>RuleEditing</name>
    <message>
        <source>Edit This List…</source>
        <extracomment>The Open With submenu&apos;s last entry, which opens these settings</extracomment>
        <translation>Modifier cette liste…</translation>
    </message>
    <message>
        <source>1 app</source>
        <extracomment>Under an Open With rule in the settings: it lists one application</extracomment>
        <translation>1 application</translation>
    </message>
    <message>
        <source>%1 apps</source>
        <extracomment>Under an Open With rule in the settings; %1 is how many applications it lists</extracomment>
        <translation>%1 applications</translation>
    </message>
</context>
<context>
    <name>SFTPConnections</name>
    <message>
        <source>sudo · root on this computer</source>
        <extracomment>The host named in password questions of root mode, which runs through sudo on this computer.</extracomment>
        <translation>sudo · root sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>SFTPSession</name>
    <message>
        <source>Could not start %1.</source>
        <extracomment>%1 is the path of the program that should have carried the connection.</extracomment>
        <translation>Impossible de lancer %1.</translation>
    </message>
    <message>
        <source>The file ended after %1 of its %2 bytes.</source>
        <extracomment>A download ended early; %1 is the bytes read, %2 the file&apos;s size as the host gave it.</extracomment>
        <translation>Le fichier s&apos;est terminé après %1 de ses %2 octets.</translation>
    </message>
</context>
<context>
    <name>SQLAlerts</name>
    <message>
        <source>Connect Without Encryption</source>
        <extracomment>Button: log in although the server offers no encryption or its certificate was not checked</extracomment>
        <translation>Se connecter sans chiffrement</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <extracomment>Button: accept this one server certificate from now on</extracomment>
        <translation>Faire confiance à ce certificat</translation>
    </message>
</context>
<context>
    <name>SQLCommands</name>
    <message>
        <source>Open</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Walk into the connection or database, or show the table&apos;s rows</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Entrer dans la connexion ou la base de données, ou afficher les lignes de la table</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Read the list again from the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Relire la liste depuis le serveur</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Menu des commandes</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Ouvrir cette palette</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Agrandir la police</translation>
    </message>
    <message>
        <source>One point larger</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un point de plus</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Réduire la police</translation>
    </message>
    <message>
        <source>One point smaller</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un point de moins</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Thème, ordre des noms, police et couleurs des listes</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Quitter, comme F10 dans tout gestionnaire à deux panneaux</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Supprimer la connexion…</translation>
    </message>
    <message>
        <source>Asks first. A connection only leaves this list; a table is dropped on the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Demande d&apos;abord. Une connexion quitte seulement cette liste&#xa0;; une table est supprimée sur le serveur</translation>
    </message>
    <message>
        <source>Drop table…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Supprimer la table…</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Afficher les lignes</translation>
    </message>
    <message>
        <source>The table under the cursor, page by page</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>La table sous le curseur, page par page</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Nouvelle connexion…</translation>
    </message>
    <message>
        <source>MariaDB/MySQL, PostgreSQL, SQL Server or a SQLite file</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>MariaDB/MySQL, PostgreSQL, SQL Server ou un fichier SQLite</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Modifier la connexion…</translation>
    </message>
    <message>
        <source>The connection under the cursor, or the one the navigator is in</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>La connexion sous le curseur, ou celle où se trouve le navigateur</translation>
    </message>
</context>
<context>
    <name>SQLError</name>
    <message>
        <source>%1 asks for the password itself, but its certificate was not checked: the password could reach someone in between. Nothing was sent. Connect from the list to decide, or set TLS to “Required, certificate verified”.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 demande lui-même le mot de passe, mais son certificat n&apos;a pas été vérifié&#xa0;: le mot de passe pourrait être intercepté. Rien n&apos;a été envoyé. Connectez-vous depuis la liste pour décider, ou réglez TLS sur «&#xa0;Obligatoire, certificat vérifié&#xa0;».</translation>
    </message>
    <message>
        <source>%1 does not offer encryption, so the password would travel unprotected. Nothing was sent. Connect from the list to decide, or set TLS to Off for this connection.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 ne propose pas de chiffrement, le mot de passe circulerait donc sans protection. Rien n&apos;a été envoyé. Connectez-vous depuis la liste pour décider, ou réglez TLS sur Désactivé pour cette connexion.</translation>
    </message>
</context>
<context>
    <name>SQLLogEntry</name>
    <message>
        <source>Browse</source>
        <extracomment>Kind of a statement in the query history: reading a table&apos;s rows.</extracomment>
        <translation>Consultation</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Kind of a statement in the query history: an edit, deletion or drop.</extracomment>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Catalog</source>
        <extracomment>Kind of a statement in the query history: listing databases, tables or columns.</extracomment>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Outcome of a statement in the query history that gave nothing to count.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>1 row</source>
        <extracomment>Outcome of a query in the query history.</extracomment>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <extracomment>Outcome of a query in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>1 row affected</source>
        <extracomment>Outcome of a changing statement in the query history.</extracomment>
        <translation>1 ligne modifiée</translation>
    </message>
    <message>
        <source>%1 rows affected</source>
        <extracomment>Outcome of a changing statement in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 lignes modifiées</translation>
    </message>
</context>
<context>
    <name>SQLScriptFile</name>
    <message>
        <source>%1 is not a file; the SQL editor opens files only.</source>
        <extracomment>Why the SQL editor does not open an item; %1 is its name.</extracomment>
        <translation>%1 n&apos;est pas un fichier&#xa0;; l&apos;éditeur SQL n&apos;ouvre que des fichiers.</translation>
    </message>
</context>
<context>
    <name>SQLValue</name>
    <message>
        <source>&lt;%1 bytes&gt;</source>
        <extracomment>A binary cell of a query result; %1 is its byte count.</extracomment>
        <translation>&lt;%1 octets&gt;</translation>
    </message>
</context>
<context>
    <name>SQLiteBrowser</name>
    <message>
        <source>&lt;BLOB %1 bytes&gt;</source>
        <extracomment>A binary cell in a database table; %1 is its size, e.g. 1,234.</extracomment>
        <translation>&lt;BLOB %1 octets&gt;</translation>
    </message>
    <message>
        <source>The query took too long and was stopped.</source>
        <extracomment>A database query ran past its time limit.</extracomment>
        <translation>La requête a pris trop de temps et a été arrêtée.</translation>
    </message>
    <message>
        <source>A value is larger than the %1 a preview reads.</source>
        <extracomment>A database value over the preview&apos;s size limit; %1 is the limit, as 64 MiB.</extracomment>
        <translation>Une valeur dépasse les %1 que lit un aperçu.</translation>
    </message>
    <message>
        <source>The query needed too much memory and was stopped.</source>
        <extracomment>A database query needed more memory than a preview may use.</extracomment>
        <translation>La requête demandait trop de mémoire et a été arrêtée.</translation>
    </message>
    <message>
        <source>%1 has no rowid to write by.</source>
        <extracomment>%1 is a database table&apos;s name.</extracomment>
        <translation>%1 n&apos;a pas de rowid par lequel écrire.</translation>
    </message>
    <message>
        <source>The database is open read-only.</source>
        <extracomment>Shown when a cell edit reaches a database opened only for reading.</extracomment>
        <translation>La base de données est ouverte en lecture seule.</translation>
    </message>
</context>
<context>
    <name>SearchTitle</name>
    <message>
        <source>%1 in %2 — %3 found, searching…</source>
        <extracomment>Header of a running search: %1 what is searched for, %2 the folder, %3 the number found so far.</extracomment>
        <translation>%1 dans %2 — %3 trouvés, recherche en cours…</translation>
    </message>
    <message>
        <source>%1 in %2 — %3 found</source>
        <extracomment>Header of a finished search: %1 what was searched for, %2 the folder, %3 the number found.</extracomment>
        <translation>%1 dans %2 — %3 trouvés</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>Cancel</source>
        <extracomment>Closes a sheet without doing what it asks.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>StateFolder</name>
    <message>
        <source>The folder for the program&apos;s state “%1” cannot be made: %2</source>
        <extracomment>Shown when the program can&apos;t make its state folder; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Le dossier d&apos;état du programme «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TLSMode</name>
    <message>
        <source>Off</source>
        <extracomment>Encryption of a database connection: none.</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>When offered</source>
        <extracomment>Encryption of a database connection: used when the server offers it.</extracomment>
        <translation>Si proposé</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>Encryption of a database connection: required, the certificate not checked.</extracomment>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Required, certificate verified</source>
        <extracomment>Encryption of a database connection: required, with a certificate valid for the host.</extracomment>
        <translation>Obligatoire, certificat vérifié</translation>
    </message>
</context>
<context>
    <name>TabAlerts</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of a confirmation</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <extracomment>Title of the alert that reports a failed file operation</extracomment>
        <translation>L&apos;opération a échoué</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that closes the failure alert</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 — copy to this computer first?</source>
        <extracomment>Title of the question before remote or archived items are copied here; %1 is the verb (&quot;Open&quot;)</extracomment>
        <translation>%1 — copier d&apos;abord sur cet ordinateur&#xa0;?</translation>
    </message>
    <message>
        <source>Copy and %1</source>
        <extracomment>Button: copy the remote file locally, then open/run it; the argument is the verb</extracomment>
        <translation>Copier et %1</translation>
    </message>
</context>
<context>
    <name>TabDiff</name>
    <message>
        <source>Diff</source>
        <extracomment>Verb: comparing files, asked before copying them here</extracomment>
        <translation>Comparer</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>Split left and right</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Diviser à gauche et à droite</translation>
    </message>
    <message>
        <source>A second shell beside this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un second shell à côté de celui-ci, dans le même dossier</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Diviser en haut et en bas</translation>
    </message>
    <message>
        <source>A second shell under this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un second shell sous celui-ci, dans le même dossier</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Aller à l&apos;autre volet</translation>
    </message>
    <message>
        <source>The keys to the other half of a split terminal</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Le focus passe à l&apos;autre moitié d&apos;un terminal divisé</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Fermer le volet</translation>
    </message>
    <message>
        <source>End this half of a split terminal; the other fills the tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Fermer cette moitié d&apos;un terminal divisé&#xa0;; l&apos;autre occupe l&apos;onglet</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Police du terminal à la taille des listes</translation>
    </message>
    <message>
        <source>Back to the lists&apos; size (at least 12 pt)</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Revenir à la taille des listes (au moins 12 pt)</translation>
    </message>
    <message>
        <source>Increase terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Agrandir la police du terminal</translation>
    </message>
    <message>
        <source>One point larger, every terminal tab; {⌘} + scroll does the same</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un point de plus, dans tous les onglets Terminal&#xa0;; {⌘} + molette fait de même</translation>
    </message>
    <message>
        <source>Decrease terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Réduire la police du terminal</translation>
    </message>
    <message>
        <source>One point smaller, every terminal tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Un point de moins, dans tous les onglets Terminal</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Thème, ordre des noms, police et couleurs des listes</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Quitter, comme F10 dans tout gestionnaire à deux panneaux</translation>
    </message>
</context>
<context>
    <name>TextFilesPane</name>
    <message>
        <source>(default: %1)</source>
        <extracomment>The grammar menu&apos;s entry for no choice; %1 is the language the extension gives</extracomment>
        <translation>(par défaut&#xa0;: %1)</translation>
    </message>
    <message>
        <source>(default)</source>
        <extracomment>The grammar menu&apos;s entry for no choice, for an extension no language claims</extracomment>
        <translation>(par défaut)</translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Shown in the preview&apos;s find bar when the typed regular expression does not compile.</extracomment>
        <translation>Expression régulière non valide</translation>
    </message>
    <message>
        <source>Regular expression too complex for this text</source>
        <extracomment>Shown in the preview&apos;s find bar when the regular expression backtracks too much on this text.</extracomment>
        <translation>Expression régulière trop complexe pour ce texte</translation>
    </message>
</context>
<context>
    <name>TransferDestination</name>
    <message>
        <source>Destination must be an existing directory.</source>
        <extracomment>Problem under the copy/move destination field when several items meet a name or a non-folder.</extracomment>
        <translation>La destination doit être un dossier existant.</translation>
    </message>
    <message>
        <source>Missing file name in destination.</source>
        <extracomment>Problem under the copy/move destination field when the typed place is a root.</extracomment>
        <translation>Nom de fichier manquant dans la destination.</translation>
    </message>
    <message>
        <source>Parent directory does not exist: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the missing folder.</extracomment>
        <translation>Le dossier parent n&apos;existe pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a place: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed text.</extracomment>
        <translation>Emplacement non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed name.</extracomment>
        <translation>Nom inutilisable&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TransferPlan</name>
    <message>
        <source>Moving %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Déplacement de %1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>Moving %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Déplacement de %1 éléments</translation>
    </message>
    <message>
        <source>Copying %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Copie de %1 éléments</translation>
    </message>
</context>
<context>
    <name>TransferRequest</name>
    <message>
        <source>Move %1</source>
        <extracomment>Headline of the move sheet; %1 names the item or counts the items.</extracomment>
        <translation>Déplacer %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Headline of the copy sheet; %1 names the item or counts the items.</extracomment>
        <translation>Copier %1</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Button of the F6 dialog: move files</extracomment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button of the F5 dialog: copy files</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move %1 (%2 bytes)</source>
        <extracomment>Headline of the move sheet; %1 counts the items, %2 is their size in bytes.</extracomment>
        <translation>Déplacer %1 (%2 octets)</translation>
    </message>
    <message>
        <source>Copy %1 (%2 bytes)</source>
        <extracomment>Headline of the copy sheet; %1 counts the items, %2 is their size in bytes.</extracomment>
        <translation>Copier %1 (%2 octets)</translation>
    </message>
</context>
<context>
    <name>UnencryptedQuestion</name>
    <message>
        <source>The certificate of %1 was not checked</source>
        <extracomment>Title of the question before a password goes to a server whose certificate was not checked; %1 is the host</extracomment>
        <translation>Le certificat de %1 n&apos;a pas été vérifié</translation>
    </message>
    <message>
        <source>%1 does not offer encryption</source>
        <extracomment>Title of the question before logging in to a server without encryption; %1 is the host</extracomment>
        <translation>%1 ne propose pas de chiffrement</translation>
    </message>
    <message>
        <source>The password for “%1” would go to a server whose certificate was not checked: anyone on the network between this computer and the server could pose as it and read the password. Connect only if you trust that network, or set TLS to “Required, certificate verified”.</source>
        <extracomment>Message of the question before a password goes to a server whose certificate was not checked; %1 is the saved connection&apos;s name</extracomment>
        <translation>Le mot de passe de «&#xa0;%1&#xa0;» irait à un serveur dont le certificat n&apos;a pas été vérifié&#xa0;: n&apos;importe qui sur le réseau entre cet ordinateur et le serveur pourrait se faire passer pour lui et lire le mot de passe. Ne vous connectez que si vous faites confiance à ce réseau, ou réglez TLS sur «&#xa0;Obligatoire, certificat vérifié&#xa0;».</translation>
    </message>
    <message>
        <source>The password for “%1” and everything you read or write there would travel unprotected: anyone on the network between this computer and the server could read it. It can also mean someone is interfering with the connection. Connect only if you know this server works without encryption.</source>
        <extracomment>Message of the question before logging in to a server without encryption; %1 is the saved connection&apos;s name</extracomment>
        <translation>Le mot de passe de «&#xa0;%1&#xa0;» et tout ce que vous y lisez ou écrivez circuleraient sans protection&#xa0;: n&apos;importe qui sur le réseau entre cet ordinateur et le serveur pourrait les lire. Cela peut aussi signifier que quelqu&apos;un interfère avec la connexion. Ne vous connectez que si vous savez que ce serveur fonctionne sans chiffrement.</translation>
    </message>
</context>
<context>
    <name>UpdateAlerts</name>
    <message>
        <source>Download</source>
        <extracomment>Button of the alert about a newer release: opens its download page.</extracomment>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the alert about a newer release: does nothing.</extracomment>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The check tells the website this version and the app&apos;s language — nothing else.</source>
        <extracomment>Says what the update check sends; in the settings and the About window.</extracomment>
        <translation>La vérification indique au site web cette version et la langue de l&apos;application — rien d&apos;autre.</translation>
    </message>
    <message>
        <source>Quondeck is up to date</source>
        <extracomment>Title of the alert when no newer release exists.</extracomment>
        <translation>Quondeck est à jour</translation>
    </message>
    <message>
        <source>Version %1 is the newest available.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>La version %1 est la plus récente disponible.</translation>
    </message>
    <message>
        <source>Quondeck %1 is available</source>
        <extracomment>Title of the alert about a newer release; %1 is its version.</extracomment>
        <translation>Quondeck %1 est disponible</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>Vous avez la version %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <extracomment>Title of the alert when the update check failed.</extracomment>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer as expected. Check your connection and try again later.</source>
        <extracomment>Text of that alert, followed by the reason.</extracomment>
        <translation>Le site web n&apos;a pas répondu comme prévu. Vérifiez votre connexion et réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>UpdateError</name>
    <message>
        <source>The website answered with status %1.</source>
        <extracomment>Why an update check failed; %1 is an HTTP status code such as 404.</extracomment>
        <translation>Le site web a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>The website&apos;s answer is not a release description: %1</source>
        <extracomment>Why an update check failed; %1 says what is wrong with the answer.</extracomment>
        <translation>La réponse du site web n&apos;est pas une description de version&#xa0;: %1</translation>
    </message>
    <message>
        <source>The website&apos;s answer is longer than 64 KB.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>La réponse du site web dépasse 64 Ko.</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer in time.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>Le site web n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The website&apos;s certificate is not trusted: %1</source>
        <extracomment>Why an update check failed; %1 is the system&apos;s reason.</extracomment>
        <translation>Le certificat du site web n&apos;est pas de confiance&#xa0;: %1</translation>
    </message>
    <message>
        <source>The website asked for a password.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>Le site web a demandé un mot de passe.</translation>
    </message>
</context>
<context>
    <name>VolumeError</name>
    <message>
        <source>%1 is not a volume that can be ejected.</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>%1 n&apos;est pas un volume qui peut être éjecté.</translation>
    </message>
    <message>
        <source>No program to unmount %1 was found (udisksctl or umount).</source>
        <extracomment>%1 is the mount path of a volume; udisksctl and umount are programs</extracomment>
        <translation>Aucun programme pour démonter %1 n&apos;a été trouvé (udisksctl ou umount).</translation>
    </message>
    <message>
        <source>The volume at %1 could not be unmounted.</source>
        <extracomment>%1 is the mount path of a volume</extracomment>
        <translation>Le volume %1 n&apos;a pas pu être démonté.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quondeck is running but does not answer; the files were not opened.
</source>
        <extracomment>Printed by a later launch when the running program holds its socket but never replies.</extracomment>
        <translation>Quondeck est en cours d&apos;exécution mais ne répond pas&#xa0;; les fichiers n&apos;ont pas été ouverts.
</translation>
    </message>
</context>
<context>
    <name>quon::AboutWindow</name>
    <message>
        <source>About Quondeck</source>
        <extracomment>Title of the About window</extracomment>
        <translation>À propos de Quondeck</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the program&apos;s name in the About window; %1 is the version.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Thanks for your support to keep creating products of exceptional quality.</source>
        <extracomment>The thanks on the About window&apos;s support plate.</extracomment>
        <translation>Merci de nous aider à créer des produits d&apos;exception.</translation>
    </message>
    <message>
        <source>Support Independent Software…</source>
        <extracomment>The button on the About window&apos;s support plate; opens the website&apos;s support page.</extracomment>
        <translation>Soutenir les logiciels indépendants…</translation>
    </message>
    <message>
        <source>Acknowledgements…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>Remerciements…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Website</source>
        <extracomment>Button of the About window; opens the website&apos;s start page.</extracomment>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>quon::AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <extracomment>Title of the acknowledgements window</extracomment>
        <translation>Remerciements</translation>
    </message>
</context>
<context>
    <name>quon::AppChooser</name>
    <message>
        <source>Choose an Application</source>
        <extracomment>Title of the dialog that picks an application</extracomment>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the filter field of the application chooser</extracomment>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Confirm button of the application chooser</extracomment>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>quon::AppMenus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Quitter Quondeck</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu title</extracomment>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>Menu item</extracomment>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <extracomment>Menu item</extracomment>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <extracomment>Menu item</extracomment>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Settings…</source>
        <extracomment>Menu item that opens the settings window</extracomment>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <extracomment>Menu title</extracomment>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Afficher l&apos;onglet suivant</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>Afficher l&apos;onglet précédent</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <extracomment>Menu title: the commands of the selected tab</extracomment>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Quondeck Help</source>
        <extracomment>Help menu item: the program&apos;s documentation on its website</extracomment>
        <translation>Aide de Quondeck</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <extracomment>Help menu item</extracomment>
        <translation>Foire aux questions</translation>
    </message>
    <message>
        <source>Privacy and Warranty</source>
        <extracomment>Help menu item</extracomment>
        <translation>Confidentialité et garantie</translation>
    </message>
    <message>
        <source>Quondeck Website</source>
        <extracomment>Help menu item</extracomment>
        <translation>Site web de Quondeck</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Help menu item</extracomment>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>About Quondeck</source>
        <extracomment>Help menu item</extracomment>
        <translation>À propos de Quondeck</translation>
    </message>
</context>
<context>
    <name>quon::AppModel</name>
    <message>
        <source>Open the archive</source>
        <extracomment>Verb: opening an archive that lies on a host or inside another archive, asked before copying it here</extracomment>
        <translation>Ouvrir l&apos;archive</translation>
    </message>
    <message>
        <source>Cannot copy into an archive.</source>
        <extracomment>A copy refused because the other panel shows the inside of an archive.
----------
A copy or move whose destination lies inside an archive.</extracomment>
        <translation>Impossible de copier dans une archive.</translation>
    </message>
    <message>
        <source>Move operations on archives are not supported yet.</source>
        <extracomment>A move refused because an archive is involved.
----------
A move out of an archive.</extracomment>
        <translation>Les déplacements impliquant des archives ne sont pas encore pris en charge.</translation>
    </message>
    <message>
        <source>Cannot delete files inside archives.</source>
        <extracomment>A deletion refused because the panel shows the inside of an archive.</extracomment>
        <translation>Impossible de supprimer des fichiers dans une archive.</translation>
    </message>
    <message>
        <source>Cannot create folders inside archives.</source>
        <extracomment>New folder refused inside an archive.</extracomment>
        <translation>Impossible de créer des dossiers dans une archive.</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Verb: opening remote or archived files, asked before copying them here</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cannot drop into an archive.</source>
        <extracomment>Files dropped onto the inside of an archive.</extracomment>
        <translation>Impossible de déposer dans une archive.</translation>
    </message>
    <message>
        <source>temporary folder</source>
        <extracomment>Where a local copy of remote or archived items goes, as the operations window shows it.</extracomment>
        <translation>dossier temporaire</translation>
    </message>
    <message>
        <source>Creating %1…</source>
        <extracomment>Busy banner of a panel; %1 is the new folder&apos;s name as typed.</extracomment>
        <translation>Création de %1…</translation>
    </message>
    <message>
        <source>Cannot rename entries inside archives.</source>
        <extracomment>A rename refused inside an archive.</extracomment>
        <translation>Impossible de renommer des entrées dans une archive.</translation>
    </message>
    <message>
        <source>Renaming %1…</source>
        <extracomment>Busy banner of a panel; %1 is the item&apos;s current name.</extracomment>
        <translation>Renommage de %1…</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Suppression de %1</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Suppression de %1 éléments</translation>
    </message>
    <message>
        <source>Moving to Trash %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>Mise à la corbeille de %1</translation>
    </message>
    <message>
        <source>Moving to Trash %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>Mise à la corbeille de %1 éléments</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationPicker</name>
    <message>
        <source>Choose…</source>
        <extracomment>Button that opens the application chooser</extracomment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that goes back to the default application</extracomment>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationsPane</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>Trouvé automatiquement</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Section of the Applications settings pane</extracomment>
        <translation>Applications</translation>
    </message>
    <message>
        <source>The system default for each file</source>
        <extracomment>What the editor row shows while no application is chosen</extracomment>
        <translation>La valeur par défaut du système pour chaque fichier</translation>
    </message>
    <message>
        <source>Editor</source>
        <extracomment>Label of the editor application&apos;s row; a key follows in brackets</extracomment>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Label of the terminal application&apos;s row; a key follows in brackets</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>&quot;Add to RAR Archive…&quot; in the context menu runs it, and so does deleting inside a .rar; the first rar along the PATH when there is none here. Without one, &quot;Add to RAR Archive…&quot; isn&apos;t shown.</source>
        <extracomment>Note under the rar tool&apos;s path</extracomment>
        <translation>«&#xa0;Ajouter à une archive RAR…&#xa0;» dans le menu contextuel l&apos;exécute, tout comme la suppression dans un .rar&#xa0;; le premier rar trouvé dans le PATH s&apos;il n&apos;y en a pas ici. Sans lui, «&#xa0;Ajouter à une archive RAR…&#xa0;» n&apos;est pas affiché.</translation>
    </message>
    <message>
        <source>rar tool:</source>
        <extracomment>Label of the rar tool&apos;s path</extracomment>
        <translation>Outil rar&#xa0;:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install imagemagick, or set the path above.</source>
        <extracomment>Note under ImageMagick&apos;s path when no magick or convert is found</extracomment>
        <translation>Introuvable. Installez-le avec apt install imagemagick, ou indiquez le chemin ci-dessus.</translation>
    </message>
    <message>
        <source>ImageMagick:</source>
        <extracomment>Label of ImageMagick&apos;s path</extracomment>
        <translation>ImageMagick&#xa0;:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Note under Ghostscript&apos;s path when no gs is found</extracomment>
        <translation>Introuvable. Installez-le avec apt install ghostscript, ou indiquez le chemin ci-dessus.</translation>
    </message>
    <message>
        <source>Ghostscript:</source>
        <extracomment>Label of Ghostscript&apos;s path</extracomment>
        <translation>Ghostscript&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quon::ArchiveDeletion</name>
    <message>
        <source>Delete inside one archive at a time.</source>
        <extracomment>A deletion refused because the items lie in several archives, or some in none.</extracomment>
        <translation>Supprimez dans une seule archive à la fois.</translation>
    </message>
    <message>
        <source>Cannot delete inside a copy: the change would not reach %1.</source>
        <extracomment>%1 is where the archive shown from a local copy came from.</extracomment>
        <translation>Impossible de supprimer dans une copie&#xa0;: la modification n&apos;atteindrait pas %1.</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the entry&apos;s name.</extracomment>
        <translation>Suppression de %1</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of entries.</extracomment>
        <translation>Suppression de %1 éléments</translation>
    </message>
</context>
<context>
    <name>quon::AskpassSheet</name>
    <message>
        <source>Dismiss</source>
        <extracomment>Askpass sheet: the one button of a notice from ssh, which closes it.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Askpass sheet: button that answers nothing; ssh, sudo or git then stops asking.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Trust and Connect</source>
        <extracomment>Askpass sheet: button that trusts an unknown host key.</extracomment>
        <translation>Faire confiance et se connecter</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Askpass sheet: button that sends what was typed.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unknown host</source>
        <extracomment>Askpass sheet title for a host key that is not yet trusted.</extracomment>
        <translation>Hôte inconnu</translation>
    </message>
    <message>
        <source>git asks</source>
        <extracomment>Askpass sheet title when git asks for a user name.</extracomment>
        <translation>git demande</translation>
    </message>
    <message>
        <source>sudo asks</source>
        <extracomment>Askpass sheet title when sudo asks for the password for root mode.</extracomment>
        <translation>sudo demande</translation>
    </message>
    <message>
        <source>ssh asks</source>
        <extracomment>Askpass sheet title when ssh asks for a password or passphrase.</extracomment>
        <translation>ssh demande</translation>
    </message>
    <message>
        <source>Trust this key and connect? It is added to ~/.ssh/known_hosts.</source>
        <extracomment>Askpass sheet: the question under the fingerprint of an unknown host key.</extracomment>
        <translation>Faire confiance à cette clé et se connecter&#xa0;? Elle sera ajoutée à ~/.ssh/known_hosts.</translation>
    </message>
</context>
<context>
    <name>quon::ClipboardCopy</name>
    <message>
        <source>Copying %1 to the clipboard…</source>
        <extracomment>Busy banner while a file goes to the clipboard; %1 is its name.</extracomment>
        <translation>Copie de %1 dans le presse-papiers…</translation>
    </message>
    <message numerus="yes">
        <source>Copying %n items to the clipboard…</source>
        <extracomment>Busy banner while files go to the clipboard; %n is how many.</extracomment>
        <translation>
            <numerusform>Copie de %n élément dans le presse-papiers…</numerusform>
            <numerusform>Copie de %n éléments dans le presse-papiers…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::ColoursPane</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the Colours settings pane: the file lists and previews</extracomment>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Section of the Colours settings pane</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Label of the terminal colour presets</extracomment>
        <translation>Préréglages&#xa0;:</translation>
    </message>
    <message>
        <source>Background:</source>
        <extracomment>Label of the terminal&apos;s background colour</extracomment>
        <translation>Arrière-plan&#xa0;:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the terminal&apos;s text colour</extracomment>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>A preset, or a colour of your own — also from a right-click on the pane, under Background Colour. The light and the dark theme each keep their own: these are the current theme&apos;s. Every tab changes at once; the text turns dark or light with the background.</source>
        <extracomment>Note at the foot of the Colours settings pane.</extracomment>
        <translation>Un préréglage, ou une couleur de votre choix — aussi par un clic droit sur le volet, sous Couleur d&apos;arrière-plan. Les thèmes clair et sombre ont chacun les leurs&#xa0;: celles-ci sont celles du thème actuel. Tous les onglets changent aussitôt&#xa0;; le texte devient sombre ou clair selon l&apos;arrière-plan.</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that clears the current theme&apos;s pane and terminal colours</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>The pane colour menu&apos;s entry for the theme&apos;s own background</extracomment>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The pane colour menu&apos;s entry for a colour that is no preset</extracomment>
        <translation>Personnalisée</translation>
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
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Type to filter…</source>
        <extracomment>Placeholder of the command palette&apos;s filter field.</extracomment>
        <translation>Tapez pour filtrer…</translation>
    </message>
</context>
<context>
    <name>quon::ConnectSheet</name>
    <message>
        <source>recent</source>
        <extracomment>Connect sheet: marks a host in the list that was connected before.</extracomment>
        <translation>récent</translation>
    </message>
    <message>
        <source>Connect to SFTP Host</source>
        <extracomment>Connect sheet title</extracomment>
        <translation>Se connecter à un hôte SFTP</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. A password, a key&apos;s passphrase or a new host key is asked for here.</source>
        <extracomment>Connect sheet: how the connection is made</extracomment>
        <translation>Utilise ssh comme votre terminal&#xa0;: vos clés, l&apos;agent et ~/.ssh/config. Un mot de passe, la phrase de passe d&apos;une clé ou une nouvelle clé d&apos;hôte sont demandés ici.</translation>
    </message>
    <message>
        <source>user@host:port/path</source>
        <extracomment>Connect sheet: placeholder of the address field; the parts stay in English order</extracomment>
        <translation>utilisateur@hôte:port/chemin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Connect sheet: closes it without connecting</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Connect sheet: opens the host in the active panel</extracomment>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>quon::ConnectionForm</name>
    <message>
        <source>Give it a name.</source>
        <extracomment>Connection sheet: the name field is empty</extracomment>
        <translation>Donnez-lui un nom.</translation>
    </message>
    <message>
        <source>Choose the database file.</source>
        <extracomment>Connection sheet: no SQLite file chosen yet</extracomment>
        <translation>Choisissez le fichier de base de données.</translation>
    </message>
    <message>
        <source>Which host?</source>
        <extracomment>Connection sheet: the host field is empty</extracomment>
        <translation>Quel hôte&#xa0;?</translation>
    </message>
    <message>
        <source>Not a port.</source>
        <extracomment>Connection sheet: the port typed is not a number from 1 to 65535</extracomment>
        <translation>Port non valide.</translation>
    </message>
    <message>
        <source>Which SSH server?</source>
        <extracomment>Connection sheet: the SSH tunnel is on and its host is empty or not a host</extracomment>
        <translation>Quel serveur SSH&#xa0;?</translation>
    </message>
    <message>
        <source>saved in the keyring</source>
        <extracomment>Connection sheet: placeholder of the password field while a saved password is kept</extracomment>
        <translation>enregistré dans le trousseau</translation>
    </message>
</context>
<context>
    <name>quon::ConnectionSheet</name>
    <message>
        <source>New Connection</source>
        <extracomment>Connection sheet title for a connection not saved yet</extracomment>
        <translation>Nouvelle connexion</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <extracomment>Connection sheet title for a saved connection</extracomment>
        <translation>Modifier la connexion</translation>
    </message>
    <message>
        <source>Production, Shop (local)…</source>
        <extracomment>Connection sheet: placeholder of the name field</extracomment>
        <translation>Production, Boutique (locale)…</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Connection sheet: label of the connection&apos;s name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Server</source>
        <extracomment>Connection sheet: label of the database kind (MariaDB, PostgreSQL…)</extracomment>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>/path/to/database.sqlite</source>
        <extracomment>Connection sheet: placeholder of the SQLite file&apos;s path</extracomment>
        <translation>/chemin/vers/base.sqlite</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Connection sheet: button that opens a file dialog for the SQLite file</extracomment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Connection sheet: label of the SQLite file&apos;s path</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>db.example.com or 192.0.2.10</source>
        <extracomment>Connection sheet: placeholder of the host field, a sample name and a sample address</extracomment>
        <translation>db.example.com ou 192.0.2.10</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>Connection sheet: label before the port field</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Connection sheet: label of the server&apos;s host</extracomment>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>empty lists them all</source>
        <extracomment>Connection sheet: placeholder of the database field</extracomment>
        <translation>vide&#xa0;: toutes les lister</translation>
    </message>
    <message>
        <source>Database</source>
        <extracomment>Connection sheet: label of the database to open</extracomment>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Connection sheet: label of the login&apos;s user name</extracomment>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>Connection sheet: label of the login&apos;s password</extracomment>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>The certificate is not checked: a server that asks for the password itself gets it only after you agree.</source>
        <extracomment>Connection sheet: under the TLS menu for &quot;When offered&quot; and &quot;Required&quot;</extracomment>
        <translation>Le certificat n&apos;est pas vérifié&#xa0;: un serveur qui demande lui-même le mot de passe ne le reçoit qu&apos;après votre accord.</translation>
    </message>
    <message>
        <source>TLS</source>
        <extracomment>Connection sheet: label of the encryption menu</extracomment>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Connect through an SSH server</source>
        <extracomment>Connection sheet: the checkbox that turns the SSH tunnel on</extracomment>
        <translation>Se connecter via un serveur SSH</translation>
    </message>
    <message>
        <source>SSH tunnel</source>
        <extracomment>Connection sheet: label of the SSH tunnel checkbox</extracomment>
        <translation>Tunnel SSH</translation>
    </message>
    <message>
        <source>user@host:port</source>
        <extracomment>Connection sheet: placeholder of the SSH server field; the parts stay in English order</extracomment>
        <translation>utilisateur@hôte:port</translation>
    </message>
    <message>
        <source>Hosts in ~/.ssh/config</source>
        <extracomment>Connection sheet: tooltip of the button that lists the hosts of the user&apos;s ssh configuration</extracomment>
        <translation>Hôtes de ~/.ssh/config</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. Host and port above are the database as the SSH server reaches it: 127.0.0.1 when both run on the same machine.</source>
        <extracomment>Connection sheet: under the SSH server field</extracomment>
        <translation>Utilise ssh comme votre terminal&#xa0;: vos clés, l&apos;agent et ~/.ssh/config. L&apos;hôte et le port ci-dessus désignent la base de données telle que le serveur SSH l&apos;atteint&#xa0;: 127.0.0.1 quand les deux tournent sur la même machine.</translation>
    </message>
    <message>
        <source>SSH server</source>
        <extracomment>Connection sheet: label of the SSH server&apos;s address</extracomment>
        <translation>Serveur SSH</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Connection sheet: tries the connection without saving it</extracomment>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Connection sheet: closes it without saving</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Connection sheet: stores the connection and closes the sheet</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Choose the database file</source>
        <extracomment>Connection sheet: title of the dialog that picks the SQLite file</extracomment>
        <translation>Choisir le fichier de base de données</translation>
    </message>
    <message>
        <source>Opening…</source>
        <extracomment>Connection sheet: while the test opens a SQLite file</extracomment>
        <translation>Ouverture…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Connection sheet: while the test connects; %1 the connection in one line</extracomment>
        <translation>Connexion à %1…</translation>
    </message>
</context>
<context>
    <name>quon::ConversionBatches</name>
    <message>
        <source>ImageMagick was not found. Install it with apt install imagemagick.</source>
        <extracomment>&quot;apt install imagemagick&quot; is a command and stays as it is.</extracomment>
        <translation>ImageMagick est introuvable. Installez-le avec apt install imagemagick.</translation>
    </message>
    <message>
        <source>Converting %1 to %2</source>
        <extracomment>Operation title; %1 is the picture&apos;s file name, %2 the format, such as JPG.</extracomment>
        <translation>Conversion de %1 en %2</translation>
    </message>
    <message>
        <source>Converting %1 pictures to %2</source>
        <extracomment>Operation title; %1 is the number of pictures, %2 the format, such as JPG.</extracomment>
        <translation>Conversion de %1 images en %2</translation>
    </message>
    <message>
        <source>Ghostscript was not found. Install it with apt install ghostscript.</source>
        <extracomment>&quot;apt install ghostscript&quot; is a command and stays as it is.</extracomment>
        <translation>Ghostscript est introuvable. Installez-le avec apt install ghostscript.</translation>
    </message>
    <message>
        <source>Compressing %1 — %2</source>
        <extracomment>Operation title; %1 is the document&apos;s file name, %2 the preset&apos;s name.</extracomment>
        <translation>Compression de %1 — %2</translation>
    </message>
    <message>
        <source>Compressing %1 PDFs — %2</source>
        <extracomment>Operation title; %1 is the number of documents, %2 the preset&apos;s name.</extracomment>
        <translation>Compression de %1 PDF — %2</translation>
    </message>
</context>
<context>
    <name>quon::DataTreeModel</name>
    <message numerus="yes">
        <source>%Ln keys</source>
        <extracomment>Data tree: an object&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln clé</numerusform>
            <numerusform>%Ln clés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Data tree: an array&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::DataTreeView</name>
    <message>
        <source>Nothing in this file reads as %1.</source>
        <extracomment>The data tree&apos;s one row when a file gives no tree; %1 is the format, as JSON.</extracomment>
        <translation>Rien dans ce fichier ne se lit comme du %1.</translation>
    </message>
</context>
<context>
    <name>quon::DatabaseToolControls</name>
    <message>
        <source>Inside an archive or on a host the database is a copy and can&apos;t be edited</source>
        <extracomment>Preview tool bar: why the edit button is off for a database that is a copy.</extracomment>
        <translation>Dans une archive ou sur un hôte, la base de données est une copie et ne peut pas être modifiée</translation>
    </message>
    <message>
        <source>Back to read-only</source>
        <extracomment>Preview tool bar: ends editing a SQLite file&apos;s cells</extracomment>
        <translation>Revenir en lecture seule</translation>
    </message>
    <message>
        <source>Edit cells: double-click one, Return writes it to the file</source>
        <extracomment>Preview tool bar: the edit button of a database file.</extracomment>
        <translation>Modifier les cellules&#xa0;: double-cliquez sur l&apos;une d&apos;elles, Return l&apos;écrit dans le fichier</translation>
    </message>
</context>
<context>
    <name>quon::DesktopActions</name>
    <message>
        <source>No file manager on this desktop answers (org.freedesktop.FileManager1).</source>
        <extracomment>Alert text when no program on the desktop takes file-manager requests.</extracomment>
        <translation>Aucun gestionnaire de fichiers ne répond sur ce bureau (org.freedesktop.FileManager1).</translation>
    </message>
    <message>
        <source>The file manager did not answer.</source>
        <extracomment>Alert text when the desktop&apos;s file manager gave no answer in time.</extracomment>
        <translation>Le gestionnaire de fichiers n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>quon::DiffSession</name>
    <message>
        <source>Diff: </source>
        <extracomment>Title of a diff window of two files.</extracomment>
        <translation>Comparaison&#xa0;: </translation>
    </message>
    <message>
        <source>Diff (recursive): </source>
        <extracomment>Title of a diff window of two folders compared every level down.</extracomment>
        <translation>Comparaison (récursive)&#xa0;: </translation>
    </message>
    <message>
        <source>Diff (not recursive): </source>
        <extracomment>Title of a diff window of two folders compared on their first level.</extracomment>
        <translation>Comparaison (non récursive)&#xa0;: </translation>
    </message>
    <message>
        <source>Running diff…</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Exécution de diff…</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Truncated at %1 bytes</source>
        <extracomment>Status of a diff window: %1 is the byte limit.</extracomment>
        <translation>Tronqué à %1 octets</translation>
    </message>
    <message>
        <source>Identical</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Identiques</translation>
    </message>
    <message>
        <source>diff exited with %1</source>
        <extracomment>Status of a diff window: %1 is diff&apos;s exit status.</extracomment>
        <translation>diff s&apos;est terminé avec %1</translation>
    </message>
    <message>
        <source>Different</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>Différents</translation>
    </message>
    <message>
        <source>No differences.</source>
        <extracomment>A diff window&apos;s text when two folders hold the same.</extracomment>
        <translation>Aucune différence.</translation>
    </message>
</context>
<context>
    <name>quon::DiffWindow</name>
    <message>
        <source>Smaller text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>Texte plus petit (%1)</translation>
    </message>
    <message>
        <source>Larger text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>Texte plus grand (%1)</translation>
    </message>
    <message>
        <source>Text size of the list (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is the key that resets the size, such as &quot;Ctrl+Alt+0&quot;.</extracomment>
        <translation>Taille du texte de la liste (%1)</translation>
    </message>
</context>
<context>
    <name>quon::EditToolControls</name>
    <message>
        <source>Stop editing</source>
        <extracomment>Preview tool bar: the edit button while the preview is being edited</extracomment>
        <translation>Arrêter la modification</translation>
    </message>
    <message>
        <source>Edit the file here</source>
        <extracomment>Preview tool bar: the edit button while the preview is read-only</extracomment>
        <translation>Modifier le fichier ici</translation>
    </message>
    <message>
        <source>INS</source>
        <extracomment>Hex editor: typing inserts bytes</extracomment>
        <translation>INS</translation>
    </message>
    <message>
        <source>OVR</source>
        <extracomment>Hex editor: typing overwrites bytes</extracomment>
        <translation>ÉCR</translation>
    </message>
    <message>
        <source>Typing inserts bytes; click to overwrite them instead</source>
        <extracomment>Hex editor: the typing mode button while typing inserts.</extracomment>
        <translation>La saisie insère des octets&#xa0;; cliquez pour les remplacer à la place</translation>
    </message>
    <message>
        <source>Typing overwrites bytes; click to insert them instead</source>
        <extracomment>Hex editor: the typing mode button while typing overwrites.</extracomment>
        <translation>La saisie remplace des octets&#xa0;; cliquez pour les insérer à la place</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Preview tool bar: the save button&apos;s help; the key follows in parentheses</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <extracomment>Preview tool bar: the save button while the edit has no unsaved changes</extracomment>
        <translation>Rien à enregistrer</translation>
    </message>
    <message>
        <source>Changed on disk by someone else since it was read. Click to drop your changes and read it again; saving asks first.</source>
        <extracomment>Preview tool bar: the warning that the file changed on disk while it was edited.</extracomment>
        <translation>Modifié sur le disque par quelqu&apos;un d&apos;autre depuis sa lecture. Cliquez pour abandonner vos modifications et le relire&#xa0;; l&apos;enregistrement demande d&apos;abord.</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchEntry</name>
    <message>
        <source>Not a folder to search in: %1</source>
        <extracomment>Find Files was given a folder text that names no place; %1 is that text.</extracomment>
        <translation>Pas un dossier où chercher&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchSheet</name>
    <message>
        <source>Contains</source>
        <extracomment>Find Files name mode: the text is a part of the name.</extracomment>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Wildcards</source>
        <extracomment>Find Files name mode: shell wildcards such as *.jpg.</extracomment>
        <translation>Caractères génériques</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <extracomment>Find Files name mode.</extracomment>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Find Files: search the content as text</extracomment>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Hex Bytes</source>
        <extracomment>Find Files content mode: the content is bytes written in hex.</extracomment>
        <translation>Octets hexa</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <extracomment>Find Files toggle for the name.
----------
Find Files toggle for the content.</extracomment>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Search inside archives (zip, tar, 7z, rar…)</source>
        <extracomment>Find Files option.</extracomment>
        <translation>Rechercher dans les archives (zip, tar, 7z, rar…)</translation>
    </message>
    <message>
        <source>Include hidden files</source>
        <extracomment>Find Files option.</extracomment>
        <translation>Inclure les fichiers cachés</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The Find Files sheet&apos;s confirming button.</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find Files</source>
        <extracomment>Title of the Find Files sheet.</extracomment>
        <translation>Rechercher des fichiers</translation>
    </message>
    <message>
        <source>Search in:</source>
        <extracomment>Find Files row label: the folder to search.</extracomment>
        <translation>Rechercher dans&#xa0;:</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Placeholder of the Find Files folder field.</extracomment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Find Files button that shows a folder chooser.</extracomment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Find Files row label: the name pattern.</extracomment>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Containing:</source>
        <extracomment>Find Files row label: the content pattern.</extracomment>
        <translation>Contenant&#xa0;:</translation>
    </message>
    <message>
        <source>Say where to search.</source>
        <extracomment>Find Files problem: the folder field is empty.</extracomment>
        <translation>Indiquez où chercher.</translation>
    </message>
    <message>
        <source>Part of the name (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Contains mode.</extracomment>
        <translation>Partie du nom (vide&#xa0;: tous les fichiers)</translation>
    </message>
    <message>
        <source>*.jpg;*.png  (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Wildcards mode.</extracomment>
        <translation>*.jpg;*.png  (vide&#xa0;: tous les fichiers)</translation>
    </message>
    <message>
        <source>Text inside the files (optional)</source>
        <extracomment>Placeholder of the Find Files content field in the Text mode.</extracomment>
        <translation>Texte dans les fichiers (facultatif)</translation>
    </message>
    <message>
        <source>The results replace the active panel&apos;s list, each with its path; the other panel stays a folder to copy or move them to. Ctrl+R searches again, Backspace or .. goes back.</source>
        <extracomment>Find Files hint below the form.</extracomment>
        <translation>Les résultats remplacent la liste du panneau actif, chacun avec son chemin&#xa0;; l&apos;autre panneau reste un dossier où les copier ou les déplacer. Ctrl+R relance la recherche, Backspace ou .. revient en arrière.</translation>
    </message>
    <message>
        <source>Search in</source>
        <extracomment>Title of the folder chooser of Find Files.</extracomment>
        <translation>Rechercher dans</translation>
    </message>
</context>
<context>
    <name>quon::FilteredListNotice</name>
    <message>
        <source>Show All</source>
        <extracomment>Filtered-list notice: shows every row again</extracomment>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Tooltip of the button that shows the whole list again.</extracomment>
        <translation>Effacer le filtre (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Filtered list: %1 of %2 items match “%3”</source>
        <extracomment>Above a filtered list: rows shown, rows in the folder, the filter text</extracomment>
        <translation>
            <numerusform>Liste filtrée&#xa0;: %1 élément sur %2 correspond à «&#xa0;%3&#xa0;»</numerusform>
            <numerusform>Liste filtrée&#xa0;: %1 éléments sur %2 correspondent à «&#xa0;%3&#xa0;»</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::FindBar</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the find field under a text</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Not found</source>
        <extracomment>Shown beside the find field when the text holds no match</extracomment>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button of the find bar: the match before</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button of the find bar: the next match</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Button that hides the find bar</extracomment>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>quon::FootBarView</name>
    <message>
        <source>Match case</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for upper and lower case.</extracomment>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for whole words.</extracomment>
        <translation>Mots entiers uniquement</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for regular expressions.</extracomment>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Folders too (Shift with + − * on the keypad)</source>
        <extracomment>The folder toggle of select by mask; + − * are the keypad&apos;s keys.</extracomment>
        <translation>Dossiers compris (Shift avec + − * du pavé numérique)</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Foot bar: the quick filter&apos;s label</extracomment>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Foot bar: close button of the quick filter</extracomment>
        <translation>Effacer le filtre (Esc)</translation>
    </message>
    <message>
        <source>Select:</source>
        <extracomment>Foot bar: marking by mask</extracomment>
        <translation>Sélectionner&#xa0;:</translation>
    </message>
    <message>
        <source>Deselect:</source>
        <extracomment>Foot bar: unmarking by mask</extracomment>
        <translation>Désélectionner&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <extracomment>Tooltip of the foot bar&apos;s close button.</extracomment>
        <translation>Annuler (Esc)</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the foot bar&apos;s field while it filters the list.</extracomment>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Foot bar: the pattern typed is not a valid regular expression</extracomment>
        <translation>Expression régulière non valide</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Quick filter: rows shown of the directory&apos;s</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>quon::GeneralPane</name>
    <message>
        <source>Appearance</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Theme:</source>
        <extracomment>Label of the theme switch in the General settings pane</extracomment>
        <translation>Thème&#xa0;:</translation>
    </message>
    <message>
        <source>Sort numbers in names as numbers</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>Trier les nombres des noms comme des nombres</translation>
    </message>
    <message>
        <source>On, as most file managers do: foto2 before foto10, but 0a before 01. Off, letter by letter as ls: 01 before 0a, but foto10 before foto2.</source>
        <extracomment>Note under the numeric sort check box</extracomment>
        <translation>Activé, comme la plupart des gestionnaires de fichiers&#xa0;: foto2 avant foto10, mais 0a avant 01. Désactivé, lettre par lettre comme ls&#xa0;: 01 avant 0a, mais foto10 avant foto2.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Ask before copying, moving or deleting</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>Demander avant de copier, déplacer ou supprimer</translation>
    </message>
    <message>
        <source>File operations</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Opérations sur les fichiers</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>Mises à jour</translation>
    </message>
</context>
<context>
    <name>quon::GitBar</name>
    <message>
        <source>A repository&apos;s own settings can make git run commands on this computer. Until you trust it, Quondeck only reads its status, with those settings turned off; pull, commit and push would run them. Trust it only if you know where it came from: a folder out of an archive, a download or a disk someone gave you may not be what it looks like.</source>
        <extracomment>Tooltip of the git bar&apos;s trust banner.</extracomment>
        <translation>Les propres paramètres d&apos;un dépôt peuvent faire exécuter des commandes par git sur cet ordinateur. Tant que vous ne lui faites pas confiance, Quondeck se contente de lire son état, ces paramètres désactivés&#xa0;; tirer, valider et pousser les exécuteraient. Ne lui faites confiance que si vous savez d&apos;où il vient&#xa0;: un dossier sorti d&apos;une archive, un téléchargement ou un disque que quelqu&apos;un vous a donné n&apos;est peut-être pas ce qu&apos;il semble être.</translation>
    </message>
    <message>
        <source>Repository: %1</source>
        <extracomment>Tooltip of the git bar&apos;s branch: %1 is the repository&apos;s folder.</extracomment>
        <translation>Dépôt&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stop Trusting This Repository</source>
        <extracomment>Context menu of the git bar&apos;s branch.</extracomment>
        <translation>Ne plus faire confiance à ce dépôt</translation>
    </message>
    <message>
        <source>Trust Repository</source>
        <extracomment>Button of the git bar&apos;s trust banner.</extracomment>
        <translation>Faire confiance au dépôt</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>The git bar&apos;s banner in a repository that is not trusted.</extracomment>
        <translation>Tirer, valider et pousser sont désactivés tant que vous ne faites pas confiance à ce dépôt</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button of the git bar that stops a running git action.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Everything git printed</source>
        <extracomment>Tooltip of a finished git run&apos;s summary in the git bar.</extracomment>
        <translation>Tout ce que git a affiché</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Tooltip of the button that removes a finished git run from the git bar.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>quon::GitCommitSheet</name>
    <message>
        <source>Commit</source>
        <extracomment>Window title of the commit sheet.
----------
Button of the commit sheet.</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Ctrl+Return commits. Unticked files stay as they are, staged or not.</source>
        <extracomment>The commit sheet&apos;s note at its foot, in a repository without a remote.</extracomment>
        <translation>Ctrl+Return valide. Les fichiers non cochés restent tels quels, indexés ou non.</translation>
    </message>
    <message>
        <source>Ctrl+Return commits and pushes. Unticked files stay as they are, staged or not.</source>
        <extracomment>The commit sheet&apos;s note at its foot.</extracomment>
        <translation>Ctrl+Return valide et pousse. Les fichiers non cochés restent tels quels, indexés ou non.</translation>
    </message>
    <message>
        <source>Commit to %1</source>
        <extracomment>Title of the commit sheet: %1 is the branch.</extracomment>
        <translation>Valider sur %1</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Ticks every change in the commit sheet.</extracomment>
        <translation>Tout</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Unticks every change in the commit sheet.</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>staged</source>
        <extracomment>Beside a change in the commit sheet that is in git&apos;s index.</extracomment>
        <translation>indexé</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>Label of the commit message field.</extracomment>
        <translation>Message</translation>
    </message>
    <message>
        <source>No remote to push to</source>
        <extracomment>Beside the commit buttons of a repository without a remote: no push is offered.</extracomment>
        <translation>Aucun dépôt distant où pousser</translation>
    </message>
    <message>
        <source>Push sets %1/%2 as upstream</source>
        <extracomment>Beside the commit buttons: %1 is the remote, %2 the branch a push gives an upstream.</extracomment>
        <translation>Pousser définit %1/%2 comme branche amont</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the commit sheet.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Commit &amp; Push</source>
        <extracomment>Button of the commit sheet: commits, then pushes.</extracomment>
        <translation>Valider &amp; pousser</translation>
    </message>
    <message>
        <source>%1 of %2 changes</source>
        <extracomment>The commit sheet&apos;s count: %1 ticked of %2 changes.</extracomment>
        <translation>%1 modifications sur %2</translation>
    </message>
</context>
<context>
    <name>quon::GitStatusSummary</name>
    <message>
        <source>Clean</source>
        <extracomment>The git bar&apos;s status of a working tree without changes.</extracomment>
        <translation>Propre</translation>
    </message>
    <message>
        <source>Nothing to commit</source>
        <extracomment>Tooltip of &quot;Clean&quot; in the git bar.</extracomment>
        <translation>Rien à valider</translation>
    </message>
    <message>
        <source>%1 — click to commit</source>
        <extracomment>Tooltip of the change count: %1 is the breakdown of the changes.</extracomment>
        <translation>%1 — cliquez pour valider</translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to push</source>
        <extracomment>Tooltip of the git bar&apos;s ahead count.</extracomment>
        <translation>
            <numerusform>%n commit à pousser</numerusform>
            <numerusform>%n commits à pousser</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to pull</source>
        <extracomment>Tooltip of the git bar&apos;s behind count.</extracomment>
        <translation>
            <numerusform>%n commit à tirer</numerusform>
            <numerusform>%n commits à tirer</numerusform>
        </translation>
    </message>
    <message>
        <source>The repository has no remote to push to</source>
        <extracomment>Tooltip of &quot;no upstream&quot; in a repository without a remote.</extracomment>
        <translation>Le dépôt n&apos;a aucun dépôt distant où pousser</translation>
    </message>
    <message>
        <source>Push sets one: git push -u %1 HEAD</source>
        <extracomment>Tooltip of &quot;no upstream&quot;: %1 is the remote a push sends the branch to.</extracomment>
        <translation>Pousser en définit une&#xa0;: git push -u %1 HEAD</translation>
    </message>
    <message>
        <source>no upstream</source>
        <extracomment>The git bar&apos;s note on a branch without upstream.</extracomment>
        <translation>pas de branche amont</translation>
    </message>
    <message>
        <source>%1 in conflict</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 en conflit</translation>
    </message>
    <message>
        <source>%1 modified</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 modifiés</translation>
    </message>
    <message>
        <source>%1 untracked</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 non suivis</translation>
    </message>
    <message>
        <source>%1 staged</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 indexés</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <extracomment>The git bar&apos;s change count.</extracomment>
        <translation>%1 modifiés</translation>
    </message>
</context>
<context>
    <name>quon::HexView</name>
    <message>
        <source>Cut</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the hex editor that selects every byte</extracomment>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>quon::ImageInfoSheet</name>
    <message>
        <source>Copy All</source>
        <extracomment>Image information: copies every section as text</extracomment>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Image information: closes the sheet</extracomment>
        <translation>Fermer</translation>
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
        <translation>Affiché dans Convertir en ▸ sur les images. Le résultat est écrit à côté de l&apos;original&#xa0;; rien n&apos;est jamais écrasé.</translation>
    </message>
    <message>
        <source>ImageMagick&apos;s default</source>
        <extracomment>What an image preset without its own quality uses</extracomment>
        <translation>Valeur par défaut d&apos;ImageMagick</translation>
    </message>
    <message>
        <source>Lanczos when resizing</source>
        <extracomment>Checkbox of an image preset&apos;s filter</extracomment>
        <translation>Lanczos au redimensionnement</translation>
    </message>
    <message>
        <source>Format:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Sharper downscaling; used only when a size is set.</source>
        <extracomment>Note under an image preset&apos;s filter</extracomment>
        <translation>Réduction plus nette&#xa0;; utilisé seulement si une taille est définie.</translation>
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
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the picture or PDF in; the zoom input follows in parentheses</extracomment>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit in the pane</source>
        <extracomment>Preview tool bar: fits the picture in the pane; the zoom input follows in parentheses</extracomment>
        <translation>Ajuster au volet</translation>
    </message>
    <message>
        <source>Actual size: one image pixel per point</source>
        <extracomment>Preview tool bar: shows the picture at its own size.</extracomment>
        <translation>Taille réelle&#xa0;: un pixel de l&apos;image par point</translation>
    </message>
    <message>
        <source>Rotate left (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>Pivoter à gauche (le fichier n&apos;est pas modifié)</translation>
    </message>
    <message>
        <source>Rotate right (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>Pivoter à droite (le fichier n&apos;est pas modifié)</translation>
    </message>
    <message>
        <source>Image information and metadata</source>
        <extracomment>Preview tool bar: opens the picture&apos;s information sheet.</extracomment>
        <translation>Informations et métadonnées de l&apos;image</translation>
    </message>
</context>
<context>
    <name>quon::KeyCap</name>
    <message>
        <source>Click, then press the new key</source>
        <extracomment>Tooltip of a key in the keyboard settings</extracomment>
        <translation>Cliquez, puis appuyez sur la nouvelle touche</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <extracomment>Tooltip of the cross beside a key in the keyboard settings</extracomment>
        <translation>Retirer cette touche</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardEditing</name>
    <message>
        <source>%1 no longer types in the lists&apos; quick filter, and works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;K&quot;.</extracomment>
        <translation>%1 n&apos;écrit plus dans le filtre rapide des listes, et agit quand une liste a le focus.</translation>
    </message>
    <message>
        <source>%1 works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;Ctrl+K&quot;.</extracomment>
        <translation>%1 agit quand une liste a le focus.</translation>
    </message>
    <message>
        <source>%1 is the key of “%2”.</source>
        <extracomment>Question of the keyboard settings; %1 is a key, %2 the command that has it.</extracomment>
        <translation>%1 est la touche de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Give it to “%1” instead?</source>
        <extracomment>Question of the keyboard settings; %1 is the command being given the key.</extracomment>
        <translation>La donner plutôt à «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardPane</name>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that gives every command its default keys again</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Search by name or by key</source>
        <extracomment>Placeholder of the keyboard settings&apos; search field</extracomment>
        <translation>Rechercher par nom ou par touche</translation>
    </message>
    <message>
        <source>Click a key and press the new one, or + to add another; Esc leaves it as it was. A command&apos;s first key with %1, or its first F-key, works wherever the keys are; its other keys, and the lists&apos; own, while a list has them.</source>
        <extracomment>Help under the keyboard settings&apos; list; %1 is the key that stands for the command key, &quot;Ctrl&quot;.</extracomment>
        <translation>Cliquez sur une touche et appuyez sur la nouvelle, ou sur + pour en ajouter une autre&#xa0;; Esc la laisse telle quelle. La première touche d&apos;une commande avec %1, ou sa première touche F, agit partout où se trouve le focus&#xa0;; ses autres touches, et celles propres aux listes, quand une liste a le focus.</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <extracomment>Shown over the keyboard settings&apos; list when the search finds nothing</extracomment>
        <translation>Aucune commande ne correspond.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <extracomment>Button of the question whether a key goes to another command</extracomment>
        <translation>Réattribuer</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardRow</name>
    <message>
        <source>Add a key</source>
        <extracomment>Tooltip of the button that adds a key to a command in the keyboard settings</extracomment>
        <translation>Ajouter une touche</translation>
    </message>
    <message>
        <source>Restore the default keys</source>
        <extracomment>Tooltip of the button that gives a command its default keys again</extracomment>
        <translation>Rétablir les touches par défaut</translation>
    </message>
</context>
<context>
    <name>quon::Keymap</name>
    <message>
        <source>That key moves the cursor or closes what is open, and stays as it is.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key that moves the cursor or closes.</extracomment>
        <translation>Cette touche déplace le curseur ou ferme ce qui est ouvert, et reste telle quelle.</translation>
    </message>
    <message>
        <source>That key belongs to the desktop or to the Edit menu.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key of the desktop or the Edit menu.</extracomment>
        <translation>Cette touche appartient au bureau ou au menu Édition.</translation>
    </message>
    <message>
        <source>In a terminal tab only what is pressed with %1 reaches the app: the rest is the program&apos;s.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys that must be held, such as &quot;Ctrl+Shift&quot;.</extracomment>
        <translation>Dans un onglet Terminal, seul ce qui est pressé avec %1 parvient à l&apos;application&#xa0;: le reste va au programme.</translation>
    </message>
    <message>
        <source>In a terminal tab that key is pressed as %1, which another command already has.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys, such as &quot;Ctrl+Alt+Shift&quot;.</extracomment>
        <translation>Dans un onglet Terminal, cette touche est reçue comme %1, qu&apos;une autre commande a déjà.</translation>
    </message>
</context>
<context>
    <name>quon::LanguagePicker</name>
    <message>
        <source>Same as the system</source>
        <extracomment>The language picker&apos;s first entry: the interface follows the system&apos;s language.</extracomment>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>The new language is used from the next time Quondeck opens.</source>
        <extracomment>Note under the interface language picker</extracomment>
        <translation>La nouvelle langue sera utilisée au prochain lancement de Quondeck.</translation>
    </message>
    <message>
        <source>Restart Quondeck now?</source>
        <extracomment>Title of the question after the interface language was changed</extracomment>
        <translation>Redémarrer Quondeck maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the restart question: the new language waits for the next start.</extracomment>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <extracomment>Button of the restart question: quits and opens Quondeck again in the new language.</extracomment>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Label of the interface language picker in the General settings pane; &amp; marks the key (with Alt) that moves to the picker</extracomment>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quon::LinkTargetBar</name>
    <message>
        <source>Link to:</source>
        <extracomment>Panel foot: where the symbolic link or alias under the cursor points</extracomment>
        <translation>Lien vers&#xa0;:</translation>
    </message>
    <message>
        <source>(not found)</source>
        <extracomment>Panel foot: the link&apos;s target doesn&apos;t exist</extracomment>
        <translation>(introuvable)</translation>
    </message>
    <message>
        <source>Go to the target</source>
        <extracomment>Tooltip of the link bar&apos;s button that goes to where a link points.</extracomment>
        <translation>Aller à la cible</translation>
    </message>
</context>
<context>
    <name>quon::ListFontPane</name>
    <message>
        <source>List font</source>
        <extracomment>The one section of the List Font settings pane</extracomment>
        <translation>Police des listes</translation>
    </message>
    <message>
        <source>Font:</source>
        <extracomment>Label of the font family menu</extracomment>
        <translation>Police&#xa0;:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <extracomment>Label of the font face menu</extracomment>
        <translation>Graisse&#xa0;:</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>Unit after the list font size, in points</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Label of the list font size</extracomment>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Ctrl + scroll over a list changes the size too.</source>
        <extracomment>Note under the list font sample</extracomment>
        <translation>Ctrl + molette sur une liste change aussi la taille.</translation>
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
        <translation>Quitter le plein écran (Esc)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <extracomment>Tooltip of the media preview&apos;s full-screen button.</extracomment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Pause (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it plays.</extracomment>
        <translation>Pause (Space)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it is paused.</extracomment>
        <translation>Lecture (Space)</translation>
    </message>
</context>
<context>
    <name>quon::MediaPreview</name>
    <message>
        <source>This file cannot be played.</source>
        <extracomment>Shown in the media preview in place of the player when the file cannot be played.</extracomment>
        <translation>Ce fichier ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>quon::MenuPreview</name>
    <message>
        <source>The menu will show</source>
        <extracomment>Heading over the picture of the Open With submenu</extracomment>
        <translation>Le menu affichera</translation>
    </message>
    <message>
        <source>Open With ▸</source>
        <extracomment>The file context menu&apos;s entry that the preview shows opened</extracomment>
        <translation>Ouvrir avec ▸</translation>
    </message>
</context>
<context>
    <name>quon::NewFolderSheet</name>
    <message>
        <source>Create</source>
        <extracomment>Button of the new folder sheet.</extracomment>
        <translation>Créer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <extracomment>Title of the sheet that makes a folder.</extracomment>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Create in:  %1</source>
        <extracomment>Where the new folder goes; %1 is the folder&apos;s place.</extracomment>
        <translation>Créer dans&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Folder name</source>
        <extracomment>Placeholder of the new folder&apos;s name field.</extracomment>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>A name cannot contain path separators.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Un nom ne peut pas contenir de séparateurs de chemin.</translation>
    </message>
    <message>
        <source>That name is taken by the filesystem.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Ce nom est réservé par le système de fichiers.</translation>
    </message>
    <message>
        <source>Something with this name is already here.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>Un élément de ce nom existe déjà ici.</translation>
    </message>
</context>
<context>
    <name>quon::NewTabControl</name>
    <message>
        <source>New tab of another kind</source>
        <extracomment>Tooltip of the chevron beside the new-tab button</extracomment>
        <translation>Nouvel onglet d&apos;un autre type</translation>
    </message>
    <message>
        <source>New %1 tab, like the last one (%2 opens one like the selected)</source>
        <extracomment>Tooltip of the new-tab button; %1 is a kind of tab (&quot;Files&quot;), %2 the new-tab key, possibly empty</extracomment>
        <translation>Nouvel onglet %1, comme le dernier (%2 en ouvre un comme celui sélectionné)</translation>
    </message>
</context>
<context>
    <name>quon::NoRowsBanner</name>
    <message>
        <source>Clear Filter</source>
        <extracomment>Button of the SQL no-rows card: empty the filter and read the rows again</extracomment>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>No rows match the filter</source>
        <extracomment>Headline of the SQL card when the filter matched no row</extracomment>
        <translation>Aucune ligne ne correspond au filtre</translation>
    </message>
    <message>
        <source>The table is empty</source>
        <extracomment>Headline of the SQL card when the table has no rows</extracomment>
        <translation>La table est vide</translation>
    </message>
</context>
<context>
    <name>quon::OpenWithPane</name>
    <message>
        <source>New File Type</source>
        <extracomment>Sidebar title of an Open With rule that has no extension yet</extracomment>
        <translation>Nouveau type de fichier</translation>
    </message>
    <message>
        <source>Add a file type</source>
        <extracomment>Tooltip of the button that adds an Open With rule</extracomment>
        <translation>Ajouter un type de fichier</translation>
    </message>
    <message>
        <source>Remove the selected file type</source>
        <extracomment>Tooltip of the button that removes the selected Open With rule</extracomment>
        <translation>Retirer le type de fichier sélectionné</translation>
    </message>
    <message>
        <source>Always</source>
        <extracomment>Sidebar section of the Open With pane: what every text file gets</extracomment>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Sidebar entry of the Open With pane: the text editors</extracomment>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>By extension</source>
        <extracomment>Sidebar section of the Open With pane: the rules by file extension</extracomment>
        <translation>Par extension</translation>
    </message>
</context>
<context>
    <name>quon::OperationRow</name>
    <message>
        <source>Stop — what was half copied is removed</source>
        <extracomment>Tooltip of the stop button of a running copy or move.</extracomment>
        <translation>Arrêter — ce qui a été copié à moitié est supprimé</translation>
    </message>
    <message>
        <source>Starting…</source>
        <extracomment>Current item of an operation before the engine names one.</extracomment>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Tooltip of the button that resumes a paused operation.</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tooltip of the button that pauses a running operation.</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <extracomment>Status of an operation that was stopped and is winding down.</extracomment>
        <translation>Arrêt en cours…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 files</source>
        <extracomment>Files done of the total; %1 and %2 are numbers with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 fichier sur %2</numerusform>
            <numerusform>%1 fichiers sur %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Files done while the total is not known yet.</extracomment>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 bytes</source>
        <extracomment>Bytes done of the total; %1 and %2 are numbers with digit grouping.</extracomment>
        <translation>
            <numerusform>%1 octet sur %2</numerusform>
            <numerusform>%1 octets sur %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>Bytes done while the total is not known yet.</extracomment>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status of a paused operation.</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <extracomment>Transfer rate; %1 is a number with digit grouping.</extracomment>
        <translation>%1 octets/s</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <extracomment>Time left of an operation that is about to end.</extracomment>
        <translation>encore quelques secondes</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left in seconds.</extracomment>
        <translation>encore environ %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left in minutes.</extracomment>
        <translation>encore environ %1 min</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>Time left in hours and minutes.</extracomment>
        <translation>encore environ %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>quon::OperationsWindow</name>
    <message>
        <source>Operations</source>
        <extracomment>Title of the window listing running copies and moves</extracomment>
        <translation>Opérations</translation>
    </message>
</context>
<context>
    <name>quon::OverwriteSheet</name>
    <message>
        <source>directory</source>
        <extracomment>Overwrite sheet: this side is a directory</extracomment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Size of one side of a name clash; %1 is the size with digit grouping.</extracomment>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 bytes, same size</source>
        <extracomment>Size of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1 octets, même taille</translation>
    </message>
    <message>
        <source>%1 bytes, larger</source>
        <extracomment>Size of one side of a name clash, larger than the other side&apos;s.</extracomment>
        <translation>%1 octets, plus grand</translation>
    </message>
    <message>
        <source>%1 bytes, smaller</source>
        <extracomment>Size of one side of a name clash, smaller than the other side&apos;s.</extracomment>
        <translation>%1 octets, plus petit</translation>
    </message>
    <message>
        <source>%1, same time</source>
        <extracomment>Modification time of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1, même date</translation>
    </message>
    <message>
        <source>%1, newer</source>
        <extracomment>Modification time of one side of a name clash, later than the other side&apos;s.</extracomment>
        <translation>%1, plus récent</translation>
    </message>
    <message>
        <source>%1, older</source>
        <extracomment>Modification time of one side of a name clash, earlier than the other side&apos;s.</extracomment>
        <translation>%1, plus ancien</translation>
    </message>
    <message>
        <source>Name conflict</source>
        <extracomment>Window title of the question about a name clash.</extracomment>
        <translation>Conflit de noms</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Overwrite sheet: the row of the item being copied or moved.</extracomment>
        <translation>Source</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Overwrite sheet: the row of the item already in the way.</extracomment>
        <translation>Cible</translation>
    </message>
    <message>
        <source>A directory cannot take the place of a file.</source>
        <extracomment>Overwrite sheet: why a folder cannot replace a file.</extracomment>
        <translation>Un dossier ne peut pas prendre la place d&apos;un fichier.</translation>
    </message>
    <message>
        <source>A file cannot take the place of a directory.</source>
        <extracomment>Overwrite sheet: why a file cannot replace a folder.</extracomment>
        <translation>Un fichier ne peut pas prendre la place d&apos;un dossier.</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Overwrite sheet button: leave this item out.</extracomment>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip all</source>
        <extracomment>Overwrite sheet button: leave out this and every later clash.</extracomment>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Overwrite this one?</source>
        <extracomment>Overwrite sheet: the question for this one item.</extracomment>
        <translation>Écraser celui-ci&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Overwrite sheet button: replace the item in the way.</extracomment>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>And all the rest, without asking:</source>
        <extracomment>Overwrite sheet: introduces the rules for every later clash of the operation.</extracomment>
        <translation>Et tout le reste, sans demander&#xa0;:</translation>
    </message>
    <message>
        <source>Overwrite all</source>
        <extracomment>Overwrite sheet button: replace this and every later clash.</extracomment>
        <translation>Tout écraser</translation>
    </message>
    <message>
        <source>Overwrite older</source>
        <extracomment>Overwrite sheet button: replace only older items, here and later.</extracomment>
        <translation>Écraser les plus anciens</translation>
    </message>
    <message>
        <source>Only where the source is newer than the file in the way</source>
        <extracomment>Tooltip of the &quot;Overwrite older&quot; button.</extracomment>
        <translation>Seulement si la source est plus récente que le fichier en place</translation>
    </message>
    <message>
        <source>If size differs</source>
        <extracomment>Overwrite sheet button: replace only items of another size, here and later.</extracomment>
        <translation>Si la taille diffère</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Overwrite sheet button: stop the whole operation.</extracomment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Stop the whole operation here</source>
        <extracomment>Tooltip of the &quot;Abort&quot; button of the overwrite sheet.</extracomment>
        <translation>Arrêter toute l&apos;opération ici</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <extracomment>Overwrite sheet heading; %1 is the name of the item in the way.</extracomment>
        <translation>%1 existe déjà</translation>
    </message>
    <message>
        <source>%1 is in the way</source>
        <extracomment>Overwrite sheet heading when a file meets a folder; %1 is the name.</extracomment>
        <translation>%1 occupe déjà la place</translation>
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
        <translation>Numéro de page&#xa0;; saisissez-en un et appuyez sur Return pour y aller</translation>
    </message>
</context>
<context>
    <name>quon::PDFPresetDetail</name>
    <message>
        <source>Shown in Compress PDF ▸ on PDFs. Pictures are brought down to the resolution and saved as JPEG; text and drawings are kept. The copy is written beside the original; nothing is ever overwritten.</source>
        <extracomment>Explanation at the top of a PDF preset&apos;s editor</extracomment>
        <translation>Affiché dans Compresser le PDF ▸ sur les PDF. Les images sont ramenées à la résolution et enregistrées en JPEG&#xa0;; le texte et les dessins sont conservés. La copie est écrite à côté de l&apos;original&#xa0;; rien n&apos;est jamais écrasé.</translation>
    </message>
    <message>
        <source>Keep those that need no resampling</source>
        <extracomment>Checkbox of a PDF preset: JPEG pictures at or below the resolution stay as they are</extracomment>
        <translation>Conserver celles qui n&apos;ont pas besoin de rééchantillonnage</translation>
    </message>
    <message>
        <source>Convert to greyscale</source>
        <extracomment>Checkbox of a PDF preset</extracomment>
        <translation>Convertir en niveaux de gris</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Pictures above it are resampled to it; those below are left at theirs. 72 is soft on a high-resolution screen, 150 is Acrobat&apos;s standard.</source>
        <extracomment>Note under a PDF preset&apos;s resolution</extracomment>
        <translation>Les images au-dessus sont rééchantillonnées à cette résolution&#xa0;; celles en dessous gardent la leur. 72 est flou sur un écran haute résolution, 150 est la norme d&apos;Acrobat.</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>JPEGs:</source>
        <extracomment>Row label of a PDF preset&apos;s editor: what happens to JPEG pictures</extracomment>
        <translation>JPEG&#xa0;:</translation>
    </message>
    <message>
        <source>They aren&apos;t compressed again: no further loss, a little less saved.</source>
        <extracomment>Note under a PDF preset&apos;s JPEG checkbox</extracomment>
        <translation>Ils ne sont pas recompressés&#xa0;: aucune perte supplémentaire, un peu moins de gain.</translation>
    </message>
    <message>
        <source>Colour:</source>
        <extracomment>Row label of a PDF preset&apos;s editor</extracomment>
        <translation>Couleur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quon::PDFToolControls</name>
    <message>
        <source>Zoom out</source>
        <extracomment>Preview tool bar: zooms the PDF out; the zoom input follows in parentheses</extracomment>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the PDF in; the zoom input follows in parentheses</extracomment>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>One whole page in the pane, page by page</source>
        <extracomment>Preview tool bar: the PDF fit that shows one whole page at a time.</extracomment>
        <translation>Une page entière dans le volet, page par page</translation>
    </message>
    <message>
        <source>The page&apos;s width in the pane, pages scrolling on</source>
        <extracomment>Preview tool bar: the PDF fit that fills the pane&apos;s width.</extracomment>
        <translation>La largeur de la page dans le volet, les pages défilant à la suite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s previous page.</extracomment>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s next page.</extracomment>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Preview tool bar: after the PDF page field, the number of pages</extracomment>
        <translation>sur %1</translation>
    </message>
</context>
<context>
    <name>quon::PanelModel</name>
    <message>
        <source>Searching %1…</source>
        <extracomment>Busy banner of a running file search; %1 is the folder searched.</extracomment>
        <translation>Recherche dans %1…</translation>
    </message>
</context>
<context>
    <name>quon::PanelPreview</name>
    <message>
        <source>Only text and hex previews can be edited</source>
        <extracomment>Why the preview can&apos;t be edited: it shows no text.</extracomment>
        <translation>Seuls les aperçus texte et hexadécimal peuvent être modifiés</translation>
    </message>
    <message>
        <source>Inside an archive the file is a copy and can&apos;t be edited</source>
        <extracomment>Why the preview of a file inside an archive can&apos;t be edited.</extracomment>
        <translation>Dans une archive, le fichier est une copie et ne peut pas être modifié</translation>
    </message>
    <message>
        <source>Couldn&apos;t save &quot;%1&quot;: %2</source>
        <extracomment>Alert after a failed save of the preview&apos;s edit; %1 is the file&apos;s name, %2 why.</extracomment>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read &quot;%1&quot; again: %2</source>
        <extracomment>Alert after the edited file could not be read again; %1 is its name, %2 why.</extracomment>
        <translation>Impossible de relire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Too large to preview from the host: </source>
        <extracomment>Panel error line for a remote file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>Trop volumineux pour un aperçu depuis l&apos;hôte&#xa0;: </translation>
    </message>
    <message>
        <source>Too large to preview: </source>
        <extracomment>Panel error line for a file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>Trop volumineux pour un aperçu&#xa0;: </translation>
    </message>
</context>
<context>
    <name>quon::PathHeader</name>
    <message>
        <source>This panel works as root, through sudo</source>
        <extracomment>Hover text of the badge of a panel that works as the superuser.</extracomment>
        <translation>Ce panneau travaille en root, via sudo</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Shown for a moment after the panel&apos;s path went to the clipboard.</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Double-click to copy the path</source>
        <extracomment>Hover text of a panel&apos;s path bar.</extracomment>
        <translation>Double-cliquez pour copier le chemin</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Path bar menu: shows the panel&apos;s folder in the desktop&apos;s file manager.</extracomment>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>quon::PermanentDeleteSheet</name>
    <message>
        <source>CANNOT BE UNDONE</source>
        <extracomment>Badge of the permanent-delete sheet.</extracomment>
        <translation>IRRÉVERSIBLE</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the permanent-delete sheet&apos;s list; %1 is the number of items not listed.</extracomment>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the permanent-delete sheet that deletes nothing.</extracomment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>quon::PlaceChooser</name>
    <message>
        <source>Choose a File or Folder</source>
        <extracomment>Title of the dialog that picks a Quick Access place&apos;s file or folder.</extracomment>
        <translation>Choisir un fichier ou un dossier</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button of the dialog that picks a Quick Access place.</extracomment>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>quon::PreferencesView</name>
    <message>
        <source>General</source>
        <extracomment>Settings pane</extracomment>
        <translation>Général</translation>
    </message>
    <message>
        <source>List Font</source>
        <extracomment>Settings pane</extracomment>
        <translation>Police des listes</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>Settings pane</extracomment>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Settings pane</extracomment>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Settings pane</extracomment>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Settings pane</extracomment>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Settings pane</extracomment>
        <translation>Ouvrir avec</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <extracomment>Settings pane</extracomment>
        <translation>Conversion d&apos;images</translation>
    </message>
    <message>
        <source>PDF Compression</source>
        <extracomment>Settings pane</extracomment>
        <translation>Compression PDF</translation>
    </message>
</context>
<context>
    <name>quon::PresetDetail</name>
    <message>
        <source>Name:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Name suffix:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>Suffixe du nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quon::PresetPane</name>
    <message>
        <source>Add a preset</source>
        <extracomment>Tooltip of the button that adds a preset</extracomment>
        <translation>Ajouter un préréglage</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <extracomment>Tooltip of the button that removes the selected preset</extracomment>
        <translation>Retirer le préréglage sélectionné</translation>
    </message>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset up in the context menu</extracomment>
        <translation>Plus haut dans le menu</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset down in the context menu</extracomment>
        <translation>Plus bas dans le menu</translation>
    </message>
    <message>
        <source>Presets — in menu order</source>
        <extracomment>Heading of a converter&apos;s list of presets</extracomment>
        <translation>Préréglages — dans l&apos;ordre du menu</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button under a converter&apos;s presets that puts the built-in presets back in place of all</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Add a preset with +.</source>
        <extracomment>What a converter&apos;s pane shows beside an empty preset list</extracomment>
        <translation>Ajoutez un préréglage avec +.</translation>
    </message>
    <message>
        <source>Pick a preset on the left.</source>
        <extracomment>What a converter&apos;s pane shows while no preset is selected</extracomment>
        <translation>Choisissez un préréglage à gauche.</translation>
    </message>
</context>
<context>
    <name>quon::PreviewDragHandle</name>
    <message>
        <source>Drag the file shown</source>
        <extracomment>Preview tool bar: the icon that drags the previewed file elsewhere</extracomment>
        <translation>Faire glisser le fichier affiché</translation>
    </message>
</context>
<context>
    <name>quon::PreviewEditor</name>
    <message>
        <source>Files over %1 can&apos;t be edited in the preview.</source>
        <extracomment>Why a file can&apos;t be edited in the preview; %1 is the largest size, like &quot;32.0 MB&quot;.</extracomment>
        <translation>Les fichiers de plus de %1 ne peuvent pas être modifiés dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>Some of the text can&apos;t be written as %1, the file&apos;s encoding.</source>
        <extracomment>Why an edit can&apos;t be saved; %1 is the file&apos;s encoding, &quot;UTF-8&quot; or &quot;Latin-1&quot;.</extracomment>
        <translation>Une partie du texte ne peut pas être écrite en %1, l&apos;encodage du fichier.</translation>
    </message>
    <message>
        <source>A line of more than %1 characters can&apos;t be edited as text here; HEX can edit it.</source>
        <extracomment>Why a file can&apos;t be edited as text; %1 is the longest line allowed, in characters.</extracomment>
        <translation>Une ligne de plus de %1 caractères ne peut pas être modifiée comme texte ici&#xa0;; HEX peut la modifier.</translation>
    </message>
    <message>
        <source>The file no longer reads as UTF-8; HEX can edit it.</source>
        <extracomment>Why an edited file can&apos;t be read again as text.</extracomment>
        <translation>Le fichier ne se lit plus comme de l&apos;UTF-8&#xa0;; HEX peut le modifier.</translation>
    </message>
    <message>
        <source>Only a regular file can be edited in the preview.</source>
        <extracomment>Why an item can&apos;t be edited in the preview: it is a folder, a device or a pipe.</extracomment>
        <translation>Seul un fichier ordinaire peut être modifié dans l&apos;aperçu.</translation>
    </message>
</context>
<context>
    <name>quon::PreviewSearch</name>
    <message>
        <source>No results</source>
        <extracomment>Find bar of the preview</extracomment>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%1 match</source>
        <extracomment>Find bar: number of matches. %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 résultat</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <extracomment>Find bar: number of matches, more than one; %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 résultats</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find bar: the match shown of all of them. %1 is its place, %2 the number of matches.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>quon::PreviewSearchBar</name>
    <message>
        <source>Match case</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Mots entiers uniquement</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Previous match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>Résultat précédent (%1)</translation>
    </message>
    <message>
        <source>Next match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>Résultat suivant (%1)</translation>
    </message>
    <message>
        <source>Close the find bar (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its key</extracomment>
        <translation>Fermer la barre de recherche (%1)</translation>
    </message>
</context>
<context>
    <name>quon::PreviewToolGroup</name>
    <message>
        <source>Back to the normal view</source>
        <extracomment>Preview tool bar: the hex switch while the hex view shows</extracomment>
        <translation>Revenir à la vue normale</translation>
    </message>
    <message>
        <source>Show the bytes as a hex dump</source>
        <extracomment>Preview tool bar: the hex switch while the normal view shows</extracomment>
        <translation>Afficher les octets en vidage hexadécimal</translation>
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
        <translation>enregistrement…</translation>
    </message>
    <message>
        <source>● edited</source>
        <extracomment>Preview tool bar: the edit has unsaved changes</extracomment>
        <translation>● modifié</translation>
    </message>
    <message>
        <source>editing</source>
        <extracomment>Preview tool bar: the file is open for editing, nothing changed
----------
Preview tool bar: the SQLite file&apos;s cells can be edited</extracomment>
        <translation>édition</translation>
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
        <translation>lecture seule</translation>
    </message>
    <message>
        <source>page</source>
        <extracomment>Preview tool bar: an HTML file shown as a web page</extracomment>
        <translation>page</translation>
    </message>
    <message>
        <source>Back under the list</source>
        <extracomment>Preview tool bar: the button that puts the preview back under the file list.</extracomment>
        <translation>Revenir sous la liste</translation>
    </message>
    <message>
        <source>Over the whole window, on this file</source>
        <extracomment>Preview tool bar: the button that shows the preview over the whole window.</extracomment>
        <translation>Sur toute la fenêtre, sur ce fichier</translation>
    </message>
    <message>
        <source>In the other panel, following this one&apos;s cursor</source>
        <extracomment>Preview tool bar: the button that shows the preview in the other panel.</extracomment>
        <translation>Dans l&apos;autre panneau, en suivant le curseur de celui-ci</translation>
    </message>
    <message>
        <source>Close the preview</source>
        <extracomment>Preview tool bar: the close button; the key follows in parentheses</extracomment>
        <translation>Fermer l&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryButton</name>
    <message>
        <source>History</source>
        <extracomment>Button of the SQL workspace that opens the query history.</extracomment>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Every query sent: filters, edits and the SQL editor&apos;s</source>
        <extracomment>Tooltip of the SQL workspace&apos;s History button.</extracomment>
        <translation>Toutes les requêtes envoyées&#xa0;: filtres, modifications et celles de l&apos;éditeur SQL</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryDelegate</name>
    <message>
        <source>Copy this query</source>
        <extracomment>Tooltip of the button on a query history row.</extracomment>
        <translation>Copier cette requête</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryPopup</name>
    <message>
        <source>Catalog</source>
        <extracomment>Checkbox of the query history that also lists the navigator&apos;s reads of the schema.</extracomment>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button of the query history that forgets every entry.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Copy All</source>
        <extracomment>Button of the query history that copies the listed statements as one script.</extracomment>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Query History</source>
        <extracomment>Title of the popup that lists every statement sent to a database.</extracomment>
        <translation>Historique des requêtes</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder of the query history&apos;s search field.</extracomment>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Also list what the navigator reads: databases, tables, columns</source>
        <extracomment>Tooltip of the query history&apos;s Catalog checkbox.</extracomment>
        <translation>Lister aussi ce que lit le navigateur&#xa0;: bases de données, tables, colonnes</translation>
    </message>
    <message>
        <source>The listed queries, oldest first, each ending in ;</source>
        <extracomment>Tooltip of the query history&apos;s Copy All button.</extracomment>
        <translation>Les requêtes listées, les plus anciennes d&apos;abord, chacune terminée par&#xa0;;</translation>
    </message>
    <message>
        <source>No queries yet.</source>
        <extracomment>Shown in the query history while it holds nothing.</extracomment>
        <translation>Aucune requête pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <extracomment>Shown in the query history when the search or the Catalog switch hides every entry.</extracomment>
        <translation>Rien ne correspond.</translation>
    </message>
    <message>
        <source>1 query</source>
        <extracomment>Count of the entries the query history lists, for one.</extracomment>
        <translation>1 requête</translation>
    </message>
    <message>
        <source>%1 queries</source>
        <extracomment>Count of the entries the query history lists; %1 is a plain number, 0 too.</extracomment>
        <translation>%1 requêtes</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <extracomment>Command of a query history row&apos;s menu.</extracomment>
        <translation>Copier la requête</translation>
    </message>
</context>
<context>
    <name>quon::QuickAccessPlaces</name>
    <message>
        <source>Add Quick Access…</source>
        <extracomment>Path bar menu item: adds the folder the panel shows to the Quick Access places.</extracomment>
        <translation>Ajouter un accès rapide…</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the path bar&apos;s submenu of the user&apos;s favourite places.</extracomment>
        <translation>Accès rapide</translation>
    </message>
</context>
<context>
    <name>quon::QuickAccessSheet</name>
    <message>
        <source>Move up</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place up.</extracomment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place down.</extracomment>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that removes the selected place.</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add a place</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that adds an empty place.</extracomment>
        <translation>Ajouter un emplacement</translation>
    </message>
    <message>
        <source>A path can&apos;t be read.</source>
        <extracomment>Shown while a place&apos;s path is not one the program can go to.</extracomment>
        <translation>Un chemin ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The Quick Access sheet&apos;s button that stores the list.</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the sheet that edits the favourite places.</extracomment>
        <translation>Accès rapide</translation>
    </message>
    <message>
        <source>Folders and files to go to from the path bar&apos;s right click and from the list&apos;s empty space; a file opens its folder with the cursor on it. A path is local (~ allowed) or an sftp:// URL.</source>
        <extracomment>The explanation at the top of the Quick Access sheet.</extracomment>
        <translation>Dossiers et fichiers où aller depuis le clic droit sur la barre de chemin et depuis l&apos;espace vide de la liste&#xa0;; un fichier ouvre son dossier avec le curseur dessus. Un chemin est local (~ autorisé) ou une URL sftp://.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Quick Access sheet&apos;s button that closes it without storing anything.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Placeholder of a Quick Access place&apos;s name field.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>Placeholder of a Quick Access place&apos;s path field.</extracomment>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button of a Quick Access place that picks its file or folder.</extracomment>
        <translation>Choisir…</translation>
    </message>
</context>
<context>
    <name>quon::QuonTerminalView</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>quon::RarRequests</name>
    <message>
        <source>rar was not found. Install RARLAB&apos;s rar command-line tool, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>rar est introuvable. Installez l&apos;outil en ligne de commande rar de RARLAB ou, Quondeck fermé, indiquez son chemin comme «&#xa0;rarBinary&#xa0;» dans %1.</translation>
    </message>
    <message>
        <source>Compressing to %1</source>
        <extracomment>Operation title; %1 is the new archive&apos;s name.</extracomment>
        <translation>Compression vers %1</translation>
    </message>
</context>
<context>
    <name>quon::RarSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the RAR sheet that picks the archive&apos;s folder in a dialog.</extracomment>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Solid archive</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>Archive solide</translation>
    </message>
    <message>
        <source>Add recovery record</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>Ajouter des données de récupération</translation>
    </message>
    <message>
        <source>Compress</source>
        <extracomment>Button of the RAR sheet that makes the archive.</extracomment>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Add to RAR Archive</source>
        <extracomment>Title of the sheet that makes a RAR archive.</extracomment>
        <translation>Ajouter à une archive RAR</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the archive name field</extracomment>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>In:</source>
        <extracomment>Label of the RAR archive&apos;s folder field</extracomment>
        <translation>Dans&#xa0;:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <extracomment>Label of the RAR compression level menu</extracomment>
        <translation>Compression&#xa0;:</translation>
    </message>
    <message>
        <source>One compressed stream for all the files: smaller, slower to update or to extract one file from (-s)</source>
        <extracomment>Help text of the solid archive check box</extracomment>
        <translation>Un seul flux compressé pour tous les fichiers&#xa0;: plus petit, plus lent à mettre à jour ou pour en extraire un fichier (-s)</translation>
    </message>
    <message>
        <source>Redundancy rar can repair a damaged archive from (-rr)</source>
        <extracomment>Help text of the recovery record check box</extracomment>
        <translation>Redondance à partir de laquelle rar peut réparer une archive endommagée (-rr)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the RAR sheet that closes it without making an archive.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Title of the dialog that picks a RAR archive&apos;s folder.</extracomment>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>quon::RemotePlaces</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner of a panel while it logs in; %1 is the host, such as ann@example.org:2222.</extracomment>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Not a directory on %1: %2</source>
        <extracomment>Failure alert of a connect; %1 is the host, %2 the path that is no folder there.</extracomment>
        <translation>Pas un dossier sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>An archive is not a directory a terminal can open.</source>
        <extracomment>Failure alert when a terminal is asked for inside an archive.</extracomment>
        <translation>Une archive n&apos;est pas un dossier qu&apos;un terminal peut ouvrir.</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <extracomment>Failure alert; %1 is the terminal application that did not start.</extracomment>
        <translation>Impossible de lancer %1.</translation>
    </message>
</context>
<context>
    <name>quon::ResultGrid</name>
    <message>
        <source>Copy Value</source>
        <extracomment>Context menu of a SQL result cell: puts the cell&apos;s value on the clipboard.</extracomment>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Copy Rows as TSV</source>
        <extracomment>Context menu of SQL result rows: the column names and the selected rows as tab-separated text.</extracomment>
        <translation>Copier les lignes en TSV</translation>
    </message>
    <message>
        <source>Set NULL</source>
        <extracomment>Context menu of an editable SQL result cell: stores NULL in it on the server.</extracomment>
        <translation>Mettre à NULL</translation>
    </message>
    <message>
        <source>Delete Row…</source>
        <extracomment>Context menu of one selected SQL result row: deletes it on the server, after a question.</extracomment>
        <translation>Supprimer la ligne…</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Rows…</source>
        <extracomment>Context menu of selected SQL result rows; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>Supprimer %n ligne…</numerusform>
            <numerusform>Supprimer %n lignes…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this row?</source>
        <extracomment>Question before deleting one SQL result row on the server.</extracomment>
        <translation>Supprimer cette ligne&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n rows?</source>
        <extracomment>Question before deleting SQL result rows on the server; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>Supprimer %n ligne&#xa0;?</numerusform>
            <numerusform>Supprimer %n lignes&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>DELETE on the server, by primary key. There is no undo.</source>
        <extracomment>Detail of the question before deleting SQL result rows.</extracomment>
        <translation>DELETE sur le serveur, par clé primaire. Impossible d&apos;annuler.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button that deletes SQL result rows on the server.</extracomment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>quon::RootToggle</name>
    <message>
        <source>Leave root mode (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>Quitter le mode root (%1)</translation>
    </message>
    <message>
        <source>Root mode: work as root in the active panel (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>Mode root&#xa0;: travailler en root dans le panneau actif (%1)</translation>
    </message>
</context>
<context>
    <name>quon::RowControls</name>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves a row up in an ordered list</extracomment>
        <translation>Plus haut dans le menu</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves a row down in an ordered list</extracomment>
        <translation>Plus bas dans le menu</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the button that removes a row from a list</extracomment>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>quon::RuleDetail</name>
    <message>
        <source>File Type</source>
        <extracomment>Heading of the editor of an Open With rule</extracomment>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Files with one of these extensions get Open With ▸ in their menu: the default app first, then the apps listed here.</source>
        <extracomment>Explanation under the heading of the editor of an Open With rule</extracomment>
        <translation>Les fichiers ayant l&apos;une de ces extensions obtiennent Ouvrir avec ▸ dans leur menu&#xa0;: l&apos;application par défaut d&apos;abord, puis celles listées ici.</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of a rule&apos;s extensions</extracomment>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>e.g. jpg, jpeg</source>
        <extracomment>Placeholder of a rule&apos;s extensions</extracomment>
        <translation>ex. jpg, jpeg</translation>
    </message>
    <message>
        <source>Apps</source>
        <extracomment>Heading of a rule&apos;s applications</extracomment>
        <translation>Applications</translation>
    </message>
    <message>
        <source>No apps yet — add one below.</source>
        <extracomment>What a rule&apos;s list of applications shows while it has none</extracomment>
        <translation>Aucune application pour l&apos;instant — ajoutez-en une ci-dessous.</translation>
    </message>
    <message>
        <source>Add App</source>
        <extracomment>Menu button that adds an application to a rule</extracomment>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>Type at least one extension: until then this file type matches nothing.</source>
        <extracomment>Warning under the extensions of a rule that has none</extracomment>
        <translation>Saisissez au moins une extension&#xa0;: d&apos;ici là, ce type de fichier ne correspond à rien.</translation>
    </message>
    <message>
        <source>Separated by commas or spaces; the dot and capitals don&apos;t matter.</source>
        <extracomment>Hint under the extensions of a rule</extracomment>
        <translation>Séparées par des virgules ou des espaces&#xa0;; le point et les majuscules n&apos;ont pas d&apos;importance.</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>Under an application of a rule whose desktop file is gone; %1 is its path</extracomment>
        <translation>Introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Apps that open .%1</source>
        <extracomment>Section of the Add App menu; %1 is the rule&apos;s first extension</extracomment>
        <translation>Applications qui ouvrent .%1</translation>
    </message>
    <message>
        <source>Choose Another App…</source>
        <extracomment>Last entry of the Add App menu: opens the application chooser</extracomment>
        <translation>Choisir une autre application…</translation>
    </message>
</context>
<context>
    <name>quon::SQLContentView</name>
    <message>
        <source>Read the page again</source>
        <extracomment>Help of the SQL content tab&apos;s reload button</extracomment>
        <translation>Relire la page</translation>
    </message>
    <message>
        <source>Reading…</source>
        <extracomment>Help of the SQL content tab&apos;s spinner while a page is read</extracomment>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Page cut short to save memory</source>
        <extracomment>Pager note of the SQL content tab: the driver kept fewer rows than a page to bound memory</extracomment>
        <translation>Page raccourcie pour économiser la mémoire</translation>
    </message>
    <message>
        <source>Put the cursor on a table to see its rows — or write SQL in the SQL tab.</source>
        <extracomment>The SQL content tab on a connection or database without a table</extracomment>
        <translation>Placez le curseur sur une table pour voir ses lignes — ou écrivez du SQL dans l&apos;onglet SQL.</translation>
    </message>
    <message>
        <source>Open a connection on the left.</source>
        <extracomment>The SQL content tab without a connection</extracomment>
        <translation>Ouvrez une connexion à gauche.</translation>
    </message>
</context>
<context>
    <name>quon::SQLModel</name>
    <message>
        <source>Connections</source>
        <extracomment>Root of the SQL navigator&apos;s path bar</extracomment>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>1 connection</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 connexion</translation>
    </message>
    <message>
        <source>%1 connections</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 connexions</translation>
    </message>
    <message>
        <source>1 database</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 base de données</translation>
    </message>
    <message>
        <source>%1 databases</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 bases de données</translation>
    </message>
    <message>
        <source>Connecting to %1 (%2)…</source>
        <extracomment>SQL navigator busy line: profile name, then its summary</extracomment>
        <translation>Connexion à %1 (%2)…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>SQL navigator busy line: a database&apos;s name</extracomment>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Reading the databases on %1…</source>
        <extracomment>SQL navigator busy line: a connection&apos;s name</extracomment>
        <translation>Lecture des bases de données de %1…</translation>
    </message>
    <message>
        <source>Opened.</source>
        <extracomment>Connection sheet: the SQLite file opened</extracomment>
        <translation>Ouvert.</translation>
    </message>
    <message>
        <source>Connected: %1 database(s) visible.</source>
        <extracomment>Connection sheet: the test reached the server</extracomment>
        <translation>Connecté&#xa0;: %1 base(s) de données visible(s).</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Column header in the SQL navigator, over the databases&apos; details</extracomment>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>connected</source>
        <extracomment>SQL navigator: a connection that is open</extracomment>
        <translation>connecté</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <extracomment>SQL navigator: the number of tables of a database</extracomment>
        <translation>%1 tables</translation>
    </message>
    <message>
        <source>database</source>
        <extracomment>SQL navigator: the type of a database line</extracomment>
        <translation>base de données</translation>
    </message>
    <message>
        <source>view</source>
        <extracomment>SQL navigator: the type of a view</extracomment>
        <translation>vue</translation>
    </message>
    <message>
        <source>table</source>
        <extracomment>SQL navigator: the type of a table</extracomment>
        <translation>table</translation>
    </message>
    <message>
        <source>1 table</source>
        <extracomment>SQL navigator status line, its tables part</extracomment>
        <translation>1 table</translation>
    </message>
    <message>
        <source>1 view</source>
        <extracomment>SQL navigator status line, its views part</extracomment>
        <translation>1 vue</translation>
    </message>
    <message>
        <source>%1 views</source>
        <extracomment>SQL navigator status line, its views part; %1 is a number above 1.</extracomment>
        <translation>%1 vues</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>SQL navigator status line: %1 the tables part (&quot;2 tables&quot;), %2 the views part (&quot;1 view&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The keyring is locked, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save met a locked keyring whose unlock was refused</extracomment>
        <translation>Le trousseau est verrouillé, le mot de passe n&apos;a donc pas pu être conservé. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>No keyring answered on this computer, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save found no keyring (Secret Service) on this computer</extracomment>
        <translation>Aucun trousseau n&apos;a répondu sur cet ordinateur, le mot de passe n&apos;a donc pas pu être conservé. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>quon::SQLNavigatorView</name>
    <message>
        <source>No connections yet</source>
        <extracomment>The SQL navigator with no saved connections</extracomment>
        <translation>Aucune connexion pour l&apos;instant</translation>
    </message>
</context>
<context>
    <name>quon::SQLWorkspace</name>
    <message>
        <source>No connection</source>
        <extracomment>Title of the SQL workspace while the navigator stands on no connection</extracomment>
        <translation>Aucune connexion</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>SQL content pager: the rows on show out of the table&apos;s count</extracomment>
        <translation>%1–%2 sur %3</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner of the SQL content tab while it reads a page of the table</extracomment>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Filtering %1: WHERE %2</source>
        <extracomment>Busy banner of the SQL content tab while it reads the rows that match the filter</extracomment>
        <translation>Filtrage de %1&#xa0;: WHERE %2</translation>
    </message>
</context>
<context>
    <name>quon::SQLWorkspaceView</name>
    <message>
        <source>Content</source>
        <extracomment>SQL workspace tab: the table&apos;s rows</extracomment>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>The table&apos;s rows, a page at a time</source>
        <extracomment>Help of the SQL workspace&apos;s Content tab</extracomment>
        <translation>Les lignes de la table, une page à la fois</translation>
    </message>
</context>
<context>
    <name>quon::SQLitePreview</name>
    <message>
        <source>The cell could not be written</source>
        <extracomment>Alert after a database cell&apos;s edit failed; SQLite&apos;s reason follows.</extracomment>
        <translation>La cellule n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <extracomment>Context menu of a database cell: puts the cell&apos;s value on the clipboard.</extracomment>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <source>Set to NULL</source>
        <extracomment>Context menu of a database cell in edit mode: stores NULL in the cell.</extracomment>
        <translation>Mettre à NULL</translation>
    </message>
</context>
<context>
    <name>quon::SQLiteTablesModel</name>
    <message>
        <source>%1 (view)</source>
        <extracomment>A view&apos;s entry in a database&apos;s list of tables; %1 is its name.</extracomment>
        <translation>%1 (vue)</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Title of the names&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>Table</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Title of the row counts&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>Lignes</translation>
    </message>
</context>
<context>
    <name>quon::SearchField</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the preview&apos;s find field</extracomment>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>quon::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings window</extracomment>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>quon::StatusLine</name>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Status line: the number of files in the listing.</extracomment>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs</source>
        <extracomment>Status line: the number of folders in the listing.</extracomment>
        <translation>
            <numerusform>%1 dossier</numerusform>
            <numerusform>%1 dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>Status line: the bytes of the listing&apos;s files.</extracomment>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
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
            <numerusform>Sélection&#xa0;: %1  (%2 octets%3)</numerusform>
            <numerusform>Sélection&#xa0;: %1  (%2 octets%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs not sized</source>
        <extracomment>Status line: folders among the selection whose size is not known.</extracomment>
        <translation>
            <numerusform>%1 dossier sans taille</numerusform>
            <numerusform>%1 dossiers sans taille</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1  (%2 bytes%3 + %4)</source>
        <extracomment>Status line: what is selected; %1 the count, %2 the bytes, %3 &quot;, &quot; and a short size or empty, %4 the folders without a size.</extracomment>
        <translation>
            <numerusform>Sélection&#xa0;: %1  (%2 octets%3 + %4)</numerusform>
            <numerusform>Sélection&#xa0;: %1  (%2 octets%3 + %4)</numerusform>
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
        <translation>copie d&apos;archive, lecture seule</translation>
    </message>
    <message>
        <source>archive: copy out or delete</source>
        <extracomment>Status line of a panel inside an archive, whose entries can be copied out or deleted but not added.</extracomment>
        <translation>archive&#xa0;: extraire ou supprimer</translation>
    </message>
    <message numerus="yes">
        <source>Free: %1 bytes%2</source>
        <extracomment>Status line: free space of the volume; %1 the bytes, %2 a short size like &quot; (1.2 GB)&quot; or empty.</extracomment>
        <translation>
            <numerusform>Libre&#xa0;: %1 octet%2</numerusform>
            <numerusform>Libre&#xa0;: %1 octets%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Free: %1</source>
        <extracomment>Status line: free space of the volume where the exact bytes do not fit; %1 a short size like &quot;54.0 GB&quot;.</extracomment>
        <translation>Libre&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quon::TabButton</name>
    <message>
        <source>This tab is waiting for an answer</source>
        <extracomment>Tooltip of the orange dot on a tab</extracomment>
        <translation>Cet onglet attend une réponse</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Tooltip of a tab&apos;s close mark
----------
Context menu item of a tab</extracomment>
        <translation>Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <extracomment>Context menu item of a tab</extracomment>
        <translation>Fermer les autres onglets</translation>
    </message>
</context>
<context>
    <name>quon::TabDiff</name>
    <message>
        <source>Nothing to diff in %1.</source>
        <extracomment>A comparison refused: %1 is a place that shows nothing to compare.</extracomment>
        <translation>Rien à comparer dans %1.</translation>
    </message>
</context>
<context>
    <name>quon::TabGit</name>
    <message>
        <source>The panel has left the repository; nothing was committed.</source>
        <extracomment>The commit sheet was answered after its panel went to another folder.</extracomment>
        <translation>Le panneau a quitté le dépôt&#xa0;; rien n&apos;a été validé.</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>A commit refused because the repository is not trusted (any more).</extracomment>
        <translation>Tirer, valider et pousser sont désactivés tant que vous ne faites pas confiance à ce dépôt</translation>
    </message>
</context>
<context>
    <name>quon::TabStrip</name>
    <message>
        <source>More tabs</source>
        <extracomment>Tooltip of the chevron that lists the tabs the strip has no room for</extracomment>
        <translation>Plus d&apos;onglets</translation>
    </message>
</context>
<context>
    <name>quon::TabsModel</name>
    <message>
        <source>%1 is running in it.</source>
        <extracomment>What closing a terminal tab would end; %1 is the running program&apos;s name.</extracomment>
        <translation>%1 y est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Close the tab “%1”?</source>
        <extracomment>Title of the question before closing a tab in which work runs; %1 is the tab&apos;s title.</extracomment>
        <translation>Fermer l&apos;onglet «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>%1 Closing the tab ends it.</source>
        <extracomment>Message of that question; %1 says what runs.</extracomment>
        <translation>%1 Fermer l&apos;onglet y met fin.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One line of the question before closing the other tabs: a tab&apos;s title and what runs in it.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Close the other tab?</source>
        <extracomment>Title of the question before closing the one other tab while work runs in it.</extracomment>
        <translation>Fermer l&apos;autre onglet&#xa0;?</translation>
    </message>
    <message>
        <source>Close the %1 other tabs?</source>
        <extracomment>Title of the question before closing the other tabs; %1 is their number.</extracomment>
        <translation>Fermer les %1 autres onglets&#xa0;?</translation>
    </message>
    <message>
        <source>Closing the tabs ends it.</source>
        <extracomment>Last line of the question before closing the other tabs.</extracomment>
        <translation>Fermer les onglets y met fin.</translation>
    </message>
    <message>
        <source>%1 is running in the terminal tab “%2”.</source>
        <extracomment>Why the program cannot quit yet; %1 is a program, %2 the title of its terminal tab.</extracomment>
        <translation>%1 est en cours d&apos;exécution dans l&apos;onglet Terminal «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>The title of a terminal tab that has no pane.</extracomment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>A copy, move or delete is still running.</source>
        <extracomment>Why the program cannot quit yet.</extracomment>
        <translation>Une copie, un déplacement ou une suppression est encore en cours.</translation>
    </message>
    <message>
        <source>%1 copies, moves or deletes are still running.</source>
        <extracomment>Why the program cannot quit yet; %1 is a number above one.</extracomment>
        <translation>%1 copies, déplacements ou suppressions sont encore en cours.</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t close yet</source>
        <extracomment>Title of the alert that lists what keeps the program from quitting.</extracomment>
        <translation>Quondeck ne peut pas encore se fermer</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>Open a tab of this kind on the same places as this one</source>
        <extracomment>Detail of the palette&apos;s &quot;New tab&quot; command.</extracomment>
        <translation>Ouvrir un onglet de ce type sur les mêmes emplacements que celui-ci</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Aller à un onglet Fichiers</translation>
    </message>
    <message>
        <source>The next Files tab, or a new one when there is none</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Files tab&quot; command.</extracomment>
        <translation>L&apos;onglet Fichiers suivant, ou un nouveau s&apos;il n&apos;y en a aucun</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Aller à un onglet Terminal</translation>
    </message>
    <message>
        <source>The next Terminal tab, or a new one where this tab is</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Terminal tab&quot; command.</extracomment>
        <translation>L&apos;onglet Terminal suivant, ou un nouveau à l&apos;emplacement de cet onglet</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>Close this tab; the last one closes the window</source>
        <extracomment>Detail of the palette&apos;s &quot;Close tab&quot; command.</extracomment>
        <translation>Fermer cet onglet&#xa0;; le dernier ferme la fenêtre</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Onglet suivant</translation>
    </message>
    <message>
        <source>Go to the tab on the right</source>
        <extracomment>Detail of the palette&apos;s &quot;Next tab&quot; command.</extracomment>
        <translation>Aller à l&apos;onglet de droite</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>Onglet précédent</translation>
    </message>
    <message>
        <source>Go to the tab on the left</source>
        <extracomment>Detail of the palette&apos;s &quot;Previous tab&quot; command.</extracomment>
        <translation>Aller à l&apos;onglet de gauche</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended; %1 is its exit code, %2 the key that closes the tab.</extracomment>
        <translation>Le processus s&apos;est terminé avec le code %1 — %2 ferme l&apos;onglet</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended without an exit code; %1 is the key that closes the tab.</extracomment>
        <translation>Processus terminé — %1 ferme l&apos;onglet</translation>
    </message>
</context>
<context>
    <name>quon::TerminalPanes</name>
    <message>
        <source>Close the pane “%1”?</source>
        <extracomment>Title of the question before closing a terminal pane in which a program runs; %1 is the pane&apos;s title.</extracomment>
        <translation>Fermer le volet «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is running in it. Closing the pane ends it.</source>
        <extracomment>Message of that question; %1 is the running program&apos;s name.</extracomment>
        <translation>%1 y est en cours d&apos;exécution. Fermer le volet y met fin.</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended; %1 is its exit code, %2 the key that closes the pane.</extracomment>
        <translation>Le processus s&apos;est terminé avec le code %1 — %2 ferme le volet</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended without an exit code; %1 is the key that closes the pane.</extracomment>
        <translation>Processus terminé — %1 ferme le volet</translation>
    </message>
    <message>
        <source>Split Left and Right</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Diviser à gauche et à droite</translation>
    </message>
    <message>
        <source>Split Top and Bottom</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Diviser en haut et en bas</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>Fermer le volet</translation>
    </message>
</context>
<context>
    <name>quon::TextEditorsDetail</name>
    <message>
        <source>Add App…</source>
        <extracomment>Button that adds an application to the text editors</extracomment>
        <translation>Ajouter une application…</translation>
    </message>
    <message>
        <source>Add Terminal Command</source>
        <extracomment>Button that adds a terminal command to the text editors</extracomment>
        <translation>Ajouter une commande de terminal</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the program&apos;s own list of text editors</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Heading of the editor of the text editors</extracomment>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>Every text file gets these editors in Open With ▸, after the default app and any apps its extension adds. Which files count as text is set in the Text Files tab.</source>
        <extracomment>Explanation under the heading of the editor of the text editors</extracomment>
        <translation>Tous les fichiers texte reçoivent ces éditeurs dans Ouvrir avec ▸, après l&apos;application par défaut et celles qu&apos;ajoute leur extension. Les fichiers considérés comme texte se règlent dans l&apos;onglet Fichiers texte.</translation>
    </message>
    <message>
        <source>Editors</source>
        <extracomment>Heading of the list of text editors</extracomment>
        <translation>Éditeurs</translation>
    </message>
    <message>
        <source>No editors.</source>
        <extracomment>What the list of text editors shows while it has none</extracomment>
        <translation>Aucun éditeur.</translation>
    </message>
    <message>
        <source>Apps and terminal commands</source>
        <extracomment>Heading of the explanation of the two kinds of text editors</extracomment>
        <translation>Applications et commandes de terminal</translation>
    </message>
    <message>
        <source>An app gets the files — copies, for files on a host or in an archive. A terminal command (vim, nvim -p, micro, hx) opens in a terminal tab with the files after it; for a host&apos;s files it runs on the host over ssh, and in root mode through sudoedit.</source>
        <extracomment>Explanation of the two kinds of text editors</extracomment>
        <translation>Une application reçoit les fichiers — des copies, pour les fichiers sur un hôte ou dans une archive. Une commande de terminal (vim, nvim -p, micro, hx) s&apos;ouvre dans un onglet Terminal suivie des fichiers&#xa0;; pour les fichiers d&apos;un hôte, elle s&apos;exécute sur l&apos;hôte via ssh, et en mode root via sudoedit.</translation>
    </message>
    <message>
        <source>No app chosen</source>
        <extracomment>An application editor&apos;s line while it names no application</extracomment>
        <translation>Aucune application choisie</translation>
    </message>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a text editor&apos;s name</extracomment>
        <translation>Nom dans le menu</translation>
    </message>
    <message>
        <source>Command:</source>
        <extracomment>Label before a terminal editor&apos;s command</extracomment>
        <translation>Commande&#xa0;:</translation>
    </message>
    <message>
        <source>e.g. vim</source>
        <extracomment>Placeholder of a terminal editor&apos;s command</extracomment>
        <translation>ex. vim</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Link that picks another application for a text editor</extracomment>
        <translation>Changer…</translation>
    </message>
</context>
<context>
    <name>quon::TextFilesPane</name>
    <message>
        <source>Extension</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Grammar</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>Grammaire</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button that adds the typed extensions</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the built-in extensions and grammars</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Add extensions: url, nfo, .cfg …</source>
        <extracomment>Placeholder of the field that adds extensions shown as text</extracomment>
        <translation>Ajouter des extensions&#xa0;: url, nfo, .cfg …</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <extracomment>Heading of the Text Files pane</extracomment>
        <translation>Affichés comme texte</translation>
    </message>
    <message>
        <source>F3 shows these as text whatever the system calls them, coloured with the grammar chosen here. Source code and files the system knows as text are shown as text anyway.</source>
        <extracomment>Help text of the Text Files pane</extracomment>
        <translation>F3 les affiche comme texte quel que soit le nom que leur donne le système, colorés selon la grammaire choisie ici. Le code source et les fichiers que le système reconnaît comme texte sont de toute façon affichés comme texte.</translation>
    </message>
    <message>
        <source>The grammar that colours .%1</source>
        <extracomment>Tooltip of an extension&apos;s grammar button; %1 is the extension</extracomment>
        <translation>La grammaire qui colore .%1</translation>
    </message>
    <message>
        <source>Stop forcing .%1 as text</source>
        <extracomment>Tooltip of an extension&apos;s remove button; %1 is the extension</extracomment>
        <translation>Ne plus forcer .%1 en texte</translation>
    </message>
</context>
<context>
    <name>quon::TextToolControls</name>
    <message>
        <source>Line numbers</source>
        <extracomment>Preview tool bar: shows or hides the line numbers</extracomment>
        <translation>Numéros de ligne</translation>
    </message>
    <message>
        <source>Don&apos;t wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines wrap.</extracomment>
        <translation>Ne pas renvoyer les longues lignes à la ligne</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines don&apos;t wrap.</extracomment>
        <translation>Renvoyer les longues lignes à la ligne</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <extracomment>Preview tool bar: the find button while the find bar shows.</extracomment>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <extracomment>Preview tool bar: the find button; the key follows in parentheses.</extracomment>
        <translation>Rechercher dans le texte</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>Texte plus petit</translation>
    </message>
    <message>
        <source>Larger text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>Texte plus grand</translation>
    </message>
    <message>
        <source>Text size of the list</source>
        <extracomment>Preview tool bar: back to the text size of the file lists</extracomment>
        <translation>Taille du texte de la liste</translation>
    </message>
    <message>
        <source>Back to the text</source>
        <extracomment>Preview tool bar: the switch back from the tree to the text.</extracomment>
        <translation>Revenir au texte</translation>
    </message>
    <message>
        <source>Show the data as a tree</source>
        <extracomment>Preview tool bar: the switch from the text to a tree of the data.</extracomment>
        <translation>Afficher les données en arbre</translation>
    </message>
    <message>
        <source>Back to the HTML source</source>
        <extracomment>Preview tool bar: the switch back from the drawn page to its HTML.</extracomment>
        <translation>Revenir au source HTML</translation>
    </message>
    <message>
        <source>Show the page as a browser draws it</source>
        <extracomment>Preview tool bar: the switch from the HTML source to the drawn page.</extracomment>
        <translation>Afficher la page comme la dessine un navigateur</translation>
    </message>
</context>
<context>
    <name>quon::ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>Passer au thème clair</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>Passer au thème sombre</translation>
    </message>
</context>
<context>
    <name>quon::ThumbnailSizeBar</name>
    <message>
        <source>Thumbnail size (Ctrl+ / Ctrl−, Ctrl + scroll)</source>
        <extracomment>The thumbnail size slider; Ctrl is the key held</extracomment>
        <translation>Taille des vignettes (Ctrl+ / Ctrl−, Ctrl + molette)</translation>
    </message>
</context>
<context>
    <name>quon::ToolLocation</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>Trouvé automatiquement</translation>
    </message>
    <message>
        <source>Using %1</source>
        <extracomment>Status under a converter&apos;s path; %1 is the path of the tool that runs</extracomment>
        <translation>Utilise %1</translation>
    </message>
</context>
<context>
    <name>quon::ToolPathField</name>
    <message>
        <source>Choose…</source>
        <extracomment>Button that opens a file chooser for a tool&apos;s path</extracomment>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>Tooltip of a tool path&apos;s status when a program is there</extracomment>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>Nothing executable at this path</source>
        <extracomment>Tooltip of a tool path&apos;s status when no program is there</extracomment>
        <translation>Rien d&apos;exécutable à ce chemin</translation>
    </message>
</context>
<context>
    <name>quon::ToolWindow</name>
    <message>
        <source>Close (Esc)</source>
        <extracomment>Tooltip of a tool window&apos;s close button.</extracomment>
        <translation>Fermer (Esc)</translation>
    </message>
</context>
<context>
    <name>quon::TransferSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the copy or move sheet that picks the destination folder in a dialog.</extracomment>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>Label above the destination of a copy or move</extracomment>
        <translation>Vers&#xa0;:</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to rename in place):</source>
        <extracomment>Label above the destination of a move of one item.</extracomment>
        <translation>Vers (modifiez le nom pour renommer, ou saisissez juste un nom pour renommer sur place)&#xa0;:</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to duplicate in place):</source>
        <extracomment>Label above the destination of a copy of one item.</extracomment>
        <translation>Vers (modifiez le nom pour renommer, ou saisissez juste un nom pour dupliquer sur place)&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the copy or move sheet that closes it without transferring.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Button of the folder dialog opened from the copy or move sheet.</extracomment>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>quon::UpdatesSection</name>
    <message>
        <source>Check for updates at startup</source>
        <extracomment>Check box in the General settings pane; takes effect at the next start</extracomment>
        <translation>Rechercher des mises à jour au démarrage</translation>
    </message>
</context>
<context>
    <name>quon::VolumeEjection</name>
    <message>
        <source>Could not eject %1</source>
        <extracomment>Alert text; %1 is one line per volume: its name in quotation marks, a colon and the reason.</extracomment>
        <translation>Impossible d&apos;éjecter %1</translation>
    </message>
</context>
<context>
    <name>quon::WaitingPill</name>
    <message>
        <source>Press the keys…</source>
        <extracomment>Shown in the keyboard settings while a key is being recorded</extracomment>
        <translation>Appuyez sur les touches…</translation>
    </message>
</context>
</TS>
