<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutFacts</name>
    <message>
        <source>Quondeck contacts its website only to check for updates: at startup, unless turned off in Settings › General, and when you choose Check for Updates…. %1 It sends no identifier, no file names, nothing about what you do in the app.</source>
        <extracomment>The About window&apos;s privacy statement; %1 is the settings&apos; note on what the check sends.</extracomment>
        <translation>Quondeck がウェブサイトに接続するのはアップデートの確認のためだけです: 起動時（設定 › 一般 でオフにしていない場合）と、「アップデートを確認…」を選んだときです。%1識別子やファイル名、アプリでの操作に関する情報は一切送信しません。</translation>
    </message>
    <message>
        <source>Quondeck contacts no server: this build has no update check, and the app sends nothing about you, your files or what you do in it.</source>
        <extracomment>The About window&apos;s privacy statement in a build without the update check.</extracomment>
        <translation>Quondeck はどのサーバーにも接続しません: このビルドにはアップデートの確認がなく、アプリはあなた自身、あなたのファイル、アプリでの操作について何も送信しません。</translation>
    </message>
    <message>
        <source>Includes third-party software: see Acknowledgements… below.</source>
        <extracomment>The About window&apos;s first section.</extracomment>
        <translation>サードパーティ製ソフトウェアを含みます: 下の「謝辞…」をご覧ください。</translation>
    </message>
    <message>
        <source>No warranty.</source>
        <extracomment>Heading of the About window&apos;s warranty section; the full stops are not shown.</extracomment>
        <translation>無保証</translation>
    </message>
    <message>
        <source>Quondeck is provided “as is”, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall the author be liable for any claim, damages — loss of data included — or other liability, whether in an action of contract, tort or otherwise, arising from, out of or in connection with the software or its use. You use it at your own risk.</source>
        <extracomment>The About window&apos;s warranty section.</extracomment>
        <translation>Quondeck は「現状のまま」提供され、明示または黙示を問わず、商品性、特定目的への適合性および権利非侵害の保証を含むがこれに限らず、いかなる保証もありません。作者は、契約行為、不法行為その他を問わず、本ソフトウェアまたはその使用に起因または関連して生じるいかなる請求、損害（データの損失を含む）その他の責任についても、一切責任を負いません。ご自身の責任でご使用ください。</translation>
    </message>
    <message>
        <source>Privacy.</source>
        <extracomment>Heading of the About window&apos;s privacy section; the full stops are not shown.</extracomment>
        <translation>プライバシー</translation>
    </message>
</context>
<context>
    <name>Activity</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner while a host is being reached; %1 is the host.</extracomment>
        <translation>%1 に接続しています…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner while a folder is read; %1 is the folder&apos;s name.</extracomment>
        <translation>%1 を読み込んでいます…</translation>
    </message>
    <message>
        <source>Reading %1 on %2…</source>
        <extracomment>Busy banner while a remote folder is read; %1 is the folder&apos;s name, %2 the host.</extracomment>
        <translation>%2 の %1 を読み込んでいます…</translation>
    </message>
    <message>
        <source>Extracting %1…</source>
        <extracomment>Busy banner while an archive member is unpacked for the preview; %1 is its name.</extracomment>
        <translation>%1 を展開しています…</translation>
    </message>
    <message>
        <source>Downloading %1 from %2…</source>
        <extracomment>Busy banner while a remote file is fetched for the preview; %1 is its name, %2 the host.</extracomment>
        <translation>%2 から %1 をダウンロードしています…</translation>
    </message>
</context>
<context>
    <name>ActivityBanner</name>
    <message>
        <source>Stop</source>
        <extracomment>Button of the busy banner that stops the work it shows.</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds a busy banner has been shown, as in &quot;7 s&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>AppMode</name>
    <message>
        <source>New Files Tab</source>
        <extracomment>Menu item that opens a new tab showing two file panels</extracomment>
        <translation>新しいファイルタブ</translation>
    </message>
    <message>
        <source>New SQL Tab</source>
        <extracomment>Menu item that opens a new tab with the SQL client</extracomment>
        <translation>新しい SQL タブ</translation>
    </message>
    <message>
        <source>New Terminal Tab</source>
        <extracomment>Menu item that opens a new tab with a terminal</extracomment>
        <translation>新しいターミナルタブ</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>Menu item that shows the next Files tab, or opens one</extracomment>
        <translation>ファイルタブへ移動</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>Menu item that shows the next SQL tab, or opens one</extracomment>
        <translation>SQL タブへ移動</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>Menu item that shows the next Terminal tab, or opens one</extracomment>
        <translation>ターミナルタブへ移動</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>A kind of tab</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>A kind of tab</extracomment>
        <translation>ターミナル</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Follow system</source>
        <extracomment>Theme setting</extracomment>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>Theme setting</extracomment>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>Theme setting</extracomment>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>Colour preset</extracomment>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Petrol</source>
        <extracomment>Colour preset: a dark blue-green</extracomment>
        <translation>ペトロール</translation>
    </message>
    <message>
        <source>Black</source>
        <extracomment>Colour preset</extracomment>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>White</source>
        <extracomment>Colour preset</extracomment>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>Left List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>左のリスト</translation>
    </message>
    <message>
        <source>Right List</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>右のリスト</translation>
    </message>
    <message>
        <source>Left Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>左のプレビュー</translation>
    </message>
    <message>
        <source>Right Preview</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>右のプレビュー</translation>
    </message>
    <message>
        <source>Databases and Tables</source>
        <extracomment>Settings › Colours: the SQL tab&apos;s navigator</extracomment>
        <translation>データベースとテーブル</translation>
    </message>
    <message>
        <source>Results</source>
        <extracomment>Settings › Colours: the SQL tab&apos;s rows and output</extracomment>
        <translation>結果</translation>
    </message>
    <message>
        <source>SQL Editor</source>
        <extracomment>Settings › Colours: a pane</extracomment>
        <translation>SQL エディター</translation>
    </message>
    <message>
        <source>Navy</source>
        <extracomment>Colour preset</extracomment>
        <translation>ネイビー</translation>
    </message>
    <message>
        <source>Graphite</source>
        <extracomment>Colour preset</extracomment>
        <translation>グラファイト</translation>
    </message>
    <message>
        <source>Wine</source>
        <extracomment>Colour preset</extracomment>
        <translation>ワイン</translation>
    </message>
    <message>
        <source>Forest</source>
        <extracomment>Colour preset</extracomment>
        <translation>フォレスト</translation>
    </message>
    <message>
        <source>Plum</source>
        <extracomment>Colour preset</extracomment>
        <translation>プラム</translation>
    </message>
    <message>
        <source>Sand</source>
        <extracomment>Colour preset</extracomment>
        <translation>サンド</translation>
    </message>
    <message>
        <source>Mint</source>
        <extracomment>Colour preset</extracomment>
        <translation>ミント</translation>
    </message>
    <message>
        <source>Sky</source>
        <extracomment>Colour preset</extracomment>
        <translation>スカイ</translation>
    </message>
    <message>
        <source>Lavender</source>
        <extracomment>Colour preset</extracomment>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>Rose</source>
        <extracomment>Colour preset</extracomment>
        <translation>ローズ</translation>
    </message>
</context>
<context>
    <name>ArchiveError</name>
    <message>
        <source>Can&apos;t open %1: %2</source>
        <extracomment>An archive could not be opened. %1 is the archive&apos;s file name, %2 the reason.</extracomment>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>Not in the archive: %1</source>
        <extracomment>%1 is a path inside an archive.</extracomment>
        <translation>アーカイブ内にありません: %1</translation>
    </message>
    <message>
        <source>Can&apos;t read %1: %2</source>
        <extracomment>An archive could not be read. %1 is the archive&apos;s file name, %2 the reason.</extracomment>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” would be written through the link “%2”, outside the destination folder. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 a symbolic link inside the destination folder.</extracomment>
        <translation>展開を中止しました: 「%1」は展開先フォルダーの外にあるリンク「%2」を通して書き込まれるところでした。このアーカイブはそうなるように作られている可能性があります。</translation>
    </message>
    <message>
        <source>Files from an archive aren’t extracted to “%1”. For safety, Quondeck extracts only into folders inside your home folder, and never into %2. Extract them into a folder in your home first, then copy them from there.</source>
        <extracomment>%1 is the refused destination folder; %2 lists the folders of the home that are refused always, as &quot;~/.ssh, ~/.gnupg and ~/.config/autostart&quot;.</extracomment>
        <translation>アーカイブのファイルは「%1」には展開されません。安全のため、Quondeck はホームフォルダー内のフォルダーにのみ展開し、%2 には決して展開しません。まずホーム内のフォルダーに展開してから、そこからコピーしてください。</translation>
    </message>
    <message>
        <source>Extraction stopped: “%1” is a hard link to “%2”, which this extraction did not write. The archive may have been made to do that.</source>
        <extracomment>%1 is a path inside an archive, %2 the path its hard link names.</extracomment>
        <translation>展開を中止しました: 「%1」は「%2」へのハードリンクですが、そのリンク先はこの展開で書き込まれたものではありません。このアーカイブはそうなるように作られている可能性があります。</translation>
    </message>
    <message>
        <source>out of memory</source>
        <extracomment>Reason an archive could not be opened.</extracomment>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>damaged archive</source>
        <extracomment>Reason an archive could not be read.</extracomment>
        <translation>アーカイブが破損しています</translation>
    </message>
    <message>
        <source>an entry holds more data than its header declares</source>
        <extracomment>Reason an archive could not be read: an entry holds more data than its header says.</extracomment>
        <translation>エントリにヘッダーの宣言より多くのデータが含まれています</translation>
    </message>
</context>
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>it is inside “%1”, which was not extracted</source>
        <extracomment>Why an archive entry was not extracted; %1 is the folder above it inside the archive.</extracomment>
        <translation>展開されなかった「%1」の中にあります</translation>
    </message>
    <message>
        <source>sockets are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>ソケットは展開されません</translation>
    </message>
    <message>
        <source>devices are not extracted</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>デバイスは展開されません</translation>
    </message>
    <message>
        <source>a file or link of that name is in the way</source>
        <extracomment>Why an archive folder was not extracted.</extracomment>
        <translation>同じ名前のファイルまたはリンクがあります</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <extracomment>Why an archive entry was not extracted.</extracomment>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
</context>
<context>
    <name>CertificateQuestion</name>
    <message>
        <source>The certificate of %1 could not be verified</source>
        <extracomment>Title of the question whether to trust a server certificate the check refused; %1 is the host</extracomment>
        <translation>%1 の証明書を検証できませんでした</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The names of a server certificate when it carries none</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Fingerprint (SHA-256):
%1

Names: %2

Trust it only when you know it is the server&apos;s own certificate, for example when its administrator gave you the same fingerprint. “%3” then accepts this certificate and no other; nothing has been sent yet.</source>
        <extracomment>Message of the question whether to trust a server certificate; %1 its SHA-256 fingerprint, %2 the names it is valid for, %3 the saved connection&apos;s name</extracomment>
        <translation>フィンガープリント (SHA-256):
%1

名前: %2

サーバー自身の証明書であることが確かな場合にのみ信頼してください（例えば、管理者から同じフィンガープリントを伝えられた場合）。その場合、「%3」はこの証明書だけを受け入れ、ほかの証明書は受け入れません。まだ何も送信されていません。</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The cancelling button of that question.</extracomment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ColoursPane</name>
    <message>
        <source>%1: background %2, text %3</source>
        <extracomment>Tooltip of a terminal colour preset: %1 its name, %2 and %3 colours such as #0B0073.</extracomment>
        <translation>%1: 背景 %2、文字 %3</translation>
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
        <translation>見つかりません。apt install imagemagick でインストールするか、上でパスを設定してください。</translation>
    </message>
    <message>
        <source>Ghostscript:</source>
        <extracomment>Label of Ghostscript&apos;s path in the PDF Compression settings</extracomment>
        <translation>Ghostscript:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Status under Ghostscript&apos;s path when no tool is found; &quot;apt install ghostscript&quot; is a command</extracomment>
        <translation>見つかりません。apt install ghostscript でインストールするか、上でパスを設定してください。</translation>
    </message>
</context>
<context>
    <name>ConverterPresets</name>
    <message>
        <source>New Preset</source>
        <extracomment>Name of a preset the add button has just made</extracomment>
        <translation>新しいプリセット</translation>
    </message>
</context>
<context>
    <name>CopyField</name>
    <message>
        <source>Copy Path</source>
        <extracomment>Context menu item: the chosen items&apos; paths go to the clipboard</extracomment>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <extracomment>Context menu item: the chosen items&apos; names go to the clipboard</extracomment>
        <translation>ファイル名をコピー</translation>
    </message>
    <message>
        <source>Copy File Size</source>
        <extracomment>Context menu item: the chosen items&apos; sizes in bytes go to the clipboard</extracomment>
        <translation>ファイルサイズをコピー</translation>
    </message>
    <message>
        <source>Copy File Modification Date</source>
        <extracomment>Context menu item: the chosen items&apos; modification dates go to the clipboard</extracomment>
        <translation>ファイルの更新日時をコピー</translation>
    </message>
</context>
<context>
    <name>DataTree</name>
    <message>
        <source>… (nested deeper than 200 levels)</source>
        <extracomment>A data tree row standing for what is nested too deep to show.</extracomment>
        <translation>…（200 階層より深い入れ子）</translation>
    </message>
    <message>
        <source>… (the rest is not shown: the file is too large)</source>
        <extracomment>A data tree row ending a list that is cut short because the file is too large to show whole.</extracomment>
        <translation>…（以降は表示されません: ファイルが大きすぎます）</translation>
    </message>
</context>
<context>
    <name>EditAlerts</name>
    <message>
        <source>&quot;%1&quot; was changed by someone else.</source>
        <extracomment>Question when the edited file changed on disk; %1 is the file&apos;s name.</extracomment>
        <translation>&quot;%1&quot; はほかの誰かによって変更されました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the question about a file changed on disk: keep editing.
----------
Button of the question about unsaved changes: editing goes on.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <extracomment>Button of the question about a file changed on disk: write over the other changes.</extracomment>
        <translation>強制的に保存</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>Button of the question about a file changed on disk: drop the edit and read the file.</extracomment>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Save the changes to &quot;%1&quot;?</source>
        <extracomment>Question before unsaved changes in the preview are left; %1 is the file&apos;s name.</extracomment>
        <translation>&quot;%1&quot; への変更を保存しますか?</translation>
    </message>
    <message>
        <source>The preview has changes that aren&apos;t saved. Without saving they are lost.</source>
        <extracomment>Informative text of that question.</extracomment>
        <translation>プレビューに保存されていない変更があります。保存しないと変更は失われます。</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button of the question about unsaved changes.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <extracomment>Button of the question about unsaved changes: the changes are dropped.</extracomment>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>It changed since the preview read it. Saving now replaces those changes with yours; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question when the edited file changed on disk.</extracomment>
        <translation>プレビューが読み込んだ後にファイルが変更されました。今保存すると、その変更はあなたの変更で置き換えられます。再読み込みするとあなたの変更は破棄され、現在のファイルが表示されます。</translation>
    </message>
    <message>
        <source>It could not be checked for changes since the preview read it. Saving now may replace changes made by someone else; reloading drops yours and shows the file as it is.</source>
        <extracomment>Informative text of the question before saving a file on a host whose version could not be read.</extracomment>
        <translation>プレビューが読み込んだ後に変更があったかどうかを確認できませんでした。今保存すると、ほかの誰かによる変更を置き換える可能性があります。再読み込みするとあなたの変更は破棄され、現在のファイルが表示されます。</translation>
    </message>
</context>
<context>
    <name>EditorEditing</name>
    <message>
        <source>New Editor</source>
        <extracomment>The name of a terminal command just added to the text editors</extracomment>
        <translation>新しいエディター</translation>
    </message>
</context>
<context>
    <name>EntryCounts</name>
    <message>
        <source>1 file</source>
        <extracomment>Part of a sheet&apos;s headline: one file.</extracomment>
        <translation>1 個のファイル</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>Part of a sheet&apos;s headline: the number of files.</extracomment>
        <translation>%1 個のファイル</translation>
    </message>
    <message>
        <source>1 directory</source>
        <extracomment>Part of a sheet&apos;s headline: one folder.</extracomment>
        <translation>1 個のフォルダー</translation>
    </message>
    <message>
        <source>%1 directories</source>
        <extracomment>Part of a sheet&apos;s headline: the number of folders.</extracomment>
        <translation>%1 個のフォルダー</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Quondeck can&apos;t rewrite %1 archives, so it can&apos;t delete inside them.</source>
        <extracomment>%1 is an archive format&apos;s name, such as ZIP or RAR.</extracomment>
        <translation>Quondeck は %1 アーカイブを書き換えられないため、その中では削除できません。</translation>
    </message>
    <message>
        <source>rar couldn&apos;t delete: %1</source>
        <extracomment>%1 is the rar tool&apos;s output, or &quot;exit status&quot; and a number.</extracomment>
        <translation>rar で削除できませんでした: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and deleting it would also delete “%2”. Nothing was deleted.</source>
        <extracomment>%1 is an entry name with * or ?, %2 another entry rar would delete with it.</extracomment>
        <translation>「%1」の名前には * または ? が含まれており、rar はこれをパターンとして解釈するため、削除すると「%2」も削除されます。何も削除されていません。</translation>
    </message>
    <message>
        <source>Deleting inside a RAR archive needs RARLAB&apos;s rar command-line tool. Install it, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>RAR アーカイブ内での削除には RARLAB の rar コマンドラインツールが必要です。インストールするか、Quondeck を閉じた状態で %1 の “rarBinary” にパスを設定してください。</translation>
    </message>
    <message>
        <source>The archive changed while it was rewritten.</source>
        <extracomment>Why deleting inside an archive failed: someone else changed it meanwhile.</extracomment>
        <translation>書き換え中にアーカイブが変更されました。</translation>
    </message>
    <message>
        <source>“%1” has other hard links: rewriting it would split them. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>「%1」にはほかのハードリンクがあります: 書き換えるとリンクが分断されます。何も削除されていません。</translation>
    </message>
    <message>
        <source>“%1” belongs to another user: rewriting it would make it yours. Nothing was deleted.</source>
        <extracomment>%1 is an archive&apos;s name.</extracomment>
        <translation>「%1」はほかのユーザーのものです: 書き換えるとあなたの所有になってしまいます。何も削除されていません。</translation>
    </message>
    <message>
        <source>“%1” is a hard link to “%2” and would lose its data. Nothing was deleted.</source>
        <extracomment>%1 is an entry that stays, a hard link to %2, which was to be deleted.</extracomment>
        <translation>「%1」は「%2」へのハードリンクであり、データが失われます。何も削除されていません。</translation>
    </message>
    <message>
        <source>No rar tool at %1. Install RARLAB&apos;s rar command-line tool there, or, with Quondeck closed, set its path as “rarBinary” in %2.</source>
        <extracomment>%1 is the configured path of the rar tool, %2 the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>%1 に rar ツールがありません。そこに RARLAB の rar コマンドラインツールをインストールするか、Quondeck を閉じた状態で %2 の “rarBinary” にパスを設定してください。</translation>
    </message>
    <message>
        <source>Already exists: %1</source>
        <extracomment>%1 is the name of the archive already there.</extracomment>
        <translation>既に存在します: %1</translation>
    </message>
    <message>
        <source>“%1” has * or ? in its name, which rar reads as a pattern, and it would also take “%2” into the archive. Nothing was archived.</source>
        <extracomment>%1 is an item name with * or ?, %2 another item rar would take along.</extracomment>
        <translation>「%1」の名前には * または ? が含まれており、rar はこれをパターンとして解釈するため、「%2」もアーカイブに含まれてしまいます。何もアーカイブされていません。</translation>
    </message>
    <message>
        <source>rar exited with %1.</source>
        <extracomment>%1 is the rar tool&apos;s exit status; its last output lines follow.</extracomment>
        <translation>rar が %1 で終了しました。</translation>
    </message>
    <message>
        <source>The items to compress must be in one directory.</source>
        <extracomment>Items for one RAR archive came from several folders.</extracomment>
        <translation>圧縮する項目は 1 つのフォルダー内になければなりません。</translation>
    </message>
    <message>
        <source>ImageMagick was not found at %1. Install it (apt install imagemagick) or, with Quondeck closed, set its path as “magickBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “magickBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>ImageMagick が %1 に見つかりませんでした。インストールする (apt install imagemagick) か、Quondeck を閉じた状態で %2 の “magickBinary” にパスを設定してください。</translation>
    </message>
    <message>
        <source>Ghostscript was not found at %1. Install it (apt install ghostscript) or, with Quondeck closed, set its path as “ghostscriptBinary” in %2.</source>
        <extracomment>%1 is the tool&apos;s path, %2 the preferences file; “ghostscriptBinary” is the setting&apos;s name and stays as it is.</extracomment>
        <translation>Ghostscript が %1 に見つかりませんでした。インストールする (apt install ghostscript) か、Quondeck を閉じた状態で %2 の “ghostscriptBinary” にパスを設定してください。</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1.</source>
        <extracomment>%1 is the picture&apos;s file name.</extracomment>
        <translation>ImageMagick で %1 を変換できませんでした。</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1.</source>
        <extracomment>%1 is the document&apos;s file name.</extracomment>
        <translation>Ghostscript で %1 を圧縮できませんでした。</translation>
    </message>
    <message>
        <source>ImageMagick couldn&apos;t convert %1:</source>
        <extracomment>%1 is the picture&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>ImageMagick で %1 を変換できませんでした:</translation>
    </message>
    <message>
        <source>Ghostscript couldn&apos;t compress %1:</source>
        <extracomment>%1 is the document&apos;s file name; the tool&apos;s messages follow on the next lines.</extracomment>
        <translation>Ghostscript で %1 を圧縮できませんでした:</translation>
    </message>
    <message>
        <source>%1 is not a JPEG, PNG, GIF, WebP, TIFF, BMP, HEIC, AVIF, JPEG 2000 or ICO picture, so it was not converted.</source>
        <extracomment>%1 is a file name; the file was not handed to ImageMagick.</extracomment>
        <translation>%1 は JPEG、PNG、GIF、WebP、TIFF、BMP、HEIC、AVIF、JPEG 2000、ICO のいずれの画像でもないため、変換されませんでした。</translation>
    </message>
    <message>
        <source>%1 does not begin as a PDF document, so it was not compressed.</source>
        <extracomment>%1 is a file name; the file was not handed to Ghostscript.</extracomment>
        <translation>%1 は PDF 文書として始まっていないため、圧縮されませんでした。</translation>
    </message>
    <message>
        <source>“%1” is not a picture format: a format is 1 to 10 letters or digits, such as jpg.</source>
        <extracomment>%1 is the output format of an image preset as stored.</extracomment>
        <translation>「%1」は画像形式ではありません: 形式は jpg のような 1～10 文字の英字または数字です。</translation>
    </message>
    <message>
        <source>The suffix “%1” cannot be part of a file name.</source>
        <extracomment>%1 is the file-name suffix of a preset as stored.</extracomment>
        <translation>拡張子「%1」はファイル名に使用できません。</translation>
    </message>
    <message>
        <source>Could not connect.</source>
        <extracomment>A host could not be reached; ssh&apos;s own words may follow.</extracomment>
        <translation>接続できませんでした。</translation>
    </message>
    <message>
        <source>The connection was lost.</source>
        <extracomment>The connection to a host broke; details may follow.</extracomment>
        <translation>接続が切れました。</translation>
    </message>
    <message>
        <source>The SFTP server said something unexpected. %1</source>
        <extracomment>%1 describes the reply that made no sense.</extracomment>
        <translation>SFTP サーバーから予期しない応答がありました。%1</translation>
    </message>
    <message>
        <source>No such file on the host: %1</source>
        <extracomment>%1 is the name of the missing item.</extracomment>
        <translation>ホストにそのファイルはありません: %1</translation>
    </message>
    <message>
        <source>Permission denied on the host: %1</source>
        <extracomment>%1 is the name of the item.</extracomment>
        <translation>ホストでアクセスが拒否されました: %1</translation>
    </message>
    <message>
        <source>The host refused: %1</source>
        <extracomment>%1 is the name of the item the host refused to act on.</extracomment>
        <translation>ホストが拒否しました: %1</translation>
    </message>
    <message>
        <source>No longer there: %1</source>
        <extracomment>A file operation&apos;s source went away; %1 is its name.</extracomment>
        <translation>既に存在しません: %1</translation>
    </message>
    <message>
        <source>Already exists at the destination: %1</source>
        <extracomment>%1 is the name of the item in the way.</extracomment>
        <translation>宛先に既に存在します: %1</translation>
    </message>
    <message>
        <source>Source and destination are the same: %1</source>
        <extracomment>%1 is the item&apos;s name.</extracomment>
        <translation>転送元と転送先が同じです: %1</translation>
    </message>
    <message>
        <source>“%1” can&apos;t go into itself: the destination is inside it.</source>
        <extracomment>%1 is the name of the folder being copied or moved.</extracomment>
        <translation>「%1」をそれ自身の中に入れることはできません: 宛先がその中にあります。</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>%1 is the name as the user typed it.</extracomment>
        <translation>使用できない名前です: %1</translation>
    </message>
    <message>
        <source>Not moved: %1 is missing at the destination, so the original was kept.</source>
        <extracomment>%1 is the name of the moved item.</extracomment>
        <translation>移動されませんでした: 移動先に %1 がないため、元のファイルを残しました。</translation>
    </message>
    <message>
        <source>Not moved: %1 has %2 bytes at the destination instead of %3, so the original was kept.</source>
        <extracomment>%1 is the item&apos;s name, %2 the size found, %3 the size expected.</extracomment>
        <translation>移動されませんでした: 移動先の %1 は %3 バイトではなく %2 バイトのため、元のファイルを残しました。</translation>
    </message>
    <message>
        <source>Not moved: %1 changed while it was being moved, so the original was kept.</source>
        <extracomment>%1 is the name of an item that was written to while it was being moved.</extracomment>
        <translation>移動されませんでした: 移動中に %1 が変更されたため、元のファイルを残しました。</translation>
    </message>
    <message>
        <source>1 item left out:</source>
        <extracomment>First line of the report of the one item an operation left out.</extracomment>
        <translation>1 個の項目を除外しました:</translation>
    </message>
    <message>
        <source>%1 items left out:</source>
        <extracomment>First line of the report of items an operation left out; %1 is their number.</extracomment>
        <translation>%1 個の項目を除外しました:</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One item an operation left out: %1 is its path, %2 the reason.</extracomment>
        <translation>「%1」: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the report of items left out; %1 is the number of items not listed.</extracomment>
        <translation>ほか %1 個</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <extracomment>An error of unknown kind.</extracomment>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>FileInfoPane</name>
    <message>
        <source>Kind</source>
        <extracomment>File information pane: row label, the file&apos;s type</extracomment>
        <translation>種類</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>File information pane: the exact size; %1 is the number of bytes with the locale&apos;s grouping</extracomment>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>File information pane: the short size (%1) followed by the exact one (%2)</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>File information pane: row label, the file&apos;s birth time</extracomment>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Permissions</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>Owner</source>
        <extracomment>File information pane: row label, the owner and the group</extracomment>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Link target</source>
        <extracomment>File information pane: row label</extracomment>
        <translation>リンク先</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <source>“%1” is not an application that can be started.</source>
        <extracomment>%1 is the editor&apos;s desktop file, chosen in the settings</extracomment>
        <translation>「%1」は起動できるアプリケーションではありません。</translation>
    </message>
    <message>
        <source>Could not start “%1”: %2</source>
        <extracomment>%1 is the editor&apos;s desktop file, %2 the system&apos;s reason</extracomment>
        <translation>「%1」を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not open “%1”: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 the system&apos;s reason (such as &quot;no application is registered&quot;)</extracomment>
        <translation>「%1」を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a web address, %2 the system&apos;s reason (such as &quot;Operation not supported&quot; when there is no browser)</extracomment>
        <translation>%1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Could not start “%1”.</source>
        <extracomment>%1 is the editor program chosen in the settings</extracomment>
        <translation>「%1」を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>FileSearchError</name>
    <message>
        <source>Invalid regular expression: %1</source>
        <extracomment>Find Files: the name pattern does not compile. %1 is the engine&apos;s own description.</extracomment>
        <translation>無効な正規表現です: %1</translation>
    </message>
    <message>
        <source>Hex bytes are pairs of digits 0–9 and A–F, spaces allowed.</source>
        <extracomment>Find Files: the content in hex mode is not a byte sequence.</extracomment>
        <translation>16 進のバイトは 0–9 と A–F の数字 2 桁の組で指定します（スペース可）。</translation>
    </message>
</context>
<context>
    <name>FileSearchQuery</name>
    <message>
        <source>containing bytes %1</source>
        <extracomment>Find Files summary of a search by bytes; %1 is the bytes as typed.</extracomment>
        <translation>バイト列 %1 を含む</translation>
    </message>
    <message>
        <source>containing “%1”</source>
        <extracomment>Find Files summary of a search by text; %1 is the text as typed.</extracomment>
        <translation>「%1」を含む</translation>
    </message>
    <message>
        <source>every file</source>
        <extracomment>Find Files summary of a search without name or content.</extracomment>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>FileTable</name>
    <message>
        <source>Name</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list, over both the exact and the short size</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: date and time together</extracomment>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list</extracomment>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the permission bits, as &quot;rwxr-xr-x&quot;</extracomment>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the user who owns the file</extracomment>
        <translation>所有者</translation>
    </message>
    <message>
        <source>Group</source>
        <comment>file list</comment>
        <extracomment>Column header in the file list: the group that owns the file</extracomment>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Size (bytes)</source>
        <extracomment>File list column, in the header&apos;s menu: the size in bytes</extracomment>
        <translation>サイズ (バイト)</translation>
    </message>
    <message>
        <source>Size (short)</source>
        <extracomment>File list column, in the header&apos;s menu: the size as &quot;1.2 MB&quot;</extracomment>
        <translation>サイズ (短縮)</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Mode</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>モード</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>SQL navigator</comment>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>所有者</translation>
    </message>
</context>
<context>
    <name>FilesCommands</name>
    <message>
        <source>Root mode</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>root モード</translation>
    </message>
    <message>
        <source>Work as root in the active panel, through sudo (asks for your password)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>sudo を使ってアクティブなパネルで root として作業します（パスワードを尋ねます）</translation>
    </message>
    <message>
        <source>Leave root mode</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>root モードを終了</translation>
    </message>
    <message>
        <source>Back to your own user in the active panel, in the same directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>同じフォルダーのまま、アクティブなパネルを自分のユーザーに戻します</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>短縮サイズを表示</translation>
    </message>
    <message>
        <source>Swap the Size (bytes) and Size (short) columns — both lists</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>「サイズ (バイト)」列と「サイズ (短縮)」列を入れ替えます（両方のリスト）</translation>
    </message>
    <message>
        <source>Show exact sizes</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>正確なサイズを表示</translation>
    </message>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>プレビューの切り替え</translation>
    </message>
    <message>
        <source>Show or hide the preview pane for the current file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>現在のファイルのプレビューペインを表示または非表示にします</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>反対側のパネルでプレビュー</translation>
    </message>
    <message>
        <source>The preview fills the other panel and follows this one&apos;s cursor</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>プレビューが反対側のパネル全体に表示され、こちらのパネルのカーソルに追従します</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ロープレビューの切り替え</translation>
    </message>
    <message>
        <source>The file&apos;s own bytes — markup for an SVG, a hex dump for a PDF</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ファイルそのもののバイト列 — SVG ならマークアップ、PDF なら 16 進ダンプ</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>既定のアプリで開く</translation>
    </message>
    <message>
        <source>Hand the selection to whatever the desktop opens it with; from a host or an archive, a copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>選択した項目をデスクトップが関連付けているアプリで開きます。ホストやアーカイブ上の場合はコピーを開きます</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ここでターミナルを開く</translation>
    </message>
    <message>
        <source>Start the terminal application in the active panel&apos;s directory; on a host, ssh to it there</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>アクティブなパネルのフォルダーでターミナルアプリを起動します。ホスト上では、そこへ ssh します</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>選択した項目を反対側のパネル、またはダイアログで指定した場所へコピーします</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>移動</translation>
    </message>
    <message>
        <source>Move the selection into the other panel, or wherever the dialog says</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>選択した項目を反対側のパネル、またはダイアログで指定した場所へ移動します</translation>
    </message>
    <message>
        <source>New folder</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Create a folder in the active panel</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>アクティブなパネルにフォルダーを作成します</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>削除 (ゴミ箱へ移動)</translation>
    </message>
    <message>
        <source>Send the selection to the Trash, so the file manager can undo it (also {#117}); on a host or inside an archive, delete it</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>選択した項目をゴミ箱へ送り、ファイルマネージャーで元に戻せるようにします（{#117} でも可）。ホスト上やアーカイブ内では削除します</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Delete the selection without the Trash, after a red warning (also {⇧⌘#51}, {⇧#100}); it can&apos;t be undone</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>赤い警告の後、ゴミ箱を使わずに選択した項目を削除します（{⇧⌘#51}、{⇧#100} でも可）。元に戻すことはできません</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>フォルダーのサイズを計算</translation>
    </message>
    <message>
        <source>Sum this directory, or every directory here from &quot;..&quot;</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>このフォルダー、または &quot;..&quot; から実行するとここにあるすべてのフォルダーのサイズを合計します</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>フォルダーを再読み込み</translation>
    </message>
    <message>
        <source>Re-read the active panel and drop the sizes it computed</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>アクティブなパネルを再読み込みし、計算したサイズを破棄します</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>反対側のパネルをここに同期</translation>
    </message>
    <message>
        <source>Make the opposite panel show this panel&apos;s directory</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>反対側のパネルにこのパネルのフォルダーを表示します</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>パスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>The absolute paths of the selection, one per line</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>選択した項目の絶対パス（1 行に 1 つ）</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>プレビューの編集を保存</translation>
    </message>
    <message>
        <source>Write the changes made in the preview (its pencil) to the file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>プレビュー（鉛筆アイコン）で行った変更をファイルに書き込みます</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>フォルダーを比較 (再帰)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, every level down, ~/.diffignore applied</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>このパネルのフォルダーと反対側のフォルダーを、すべての階層にわたって比較します（~/.diffignore を適用）</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>フォルダーを比較 (非再帰)</translation>
    </message>
    <message>
        <source>This panel&apos;s directory against the other&apos;s, only what is directly in them</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>このパネルのフォルダーと反対側のフォルダーを、直下の項目だけ比較します</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ファイルを比較</translation>
    </message>
    <message>
        <source>The file under the cursor against the one of the same name across</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>カーソル位置のファイルと、反対側にある同じ名前のファイルを比較します</translation>
    </message>
    <message>
        <source>View as list</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>The active panel as a list with columns</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>アクティブなパネルを列のあるリストで表示します</translation>
    </message>
    <message>
        <source>View as thumbnails</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>サムネイル表示</translation>
    </message>
    <message>
        <source>The active panel as a grid of thumbnails; their size with the slider at its foot, {⌘+} / {⌘-} or {⌘} + scroll</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>アクティブなパネルをサムネイルのグリッドで表示します。サイズは下部のスライダー、{⌘+} / {⌘-}、または {⌘} + スクロールで変更します</translation>
    </message>
    <message>
        <source>Connect to SFTP host…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>SFTP ホストに接続…</translation>
    </message>
    <message>
        <source>Show a host&apos;s directory in the active panel, over ssh</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ssh を使って、ホストのフォルダーをアクティブなパネルに表示します</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>切断</translation>
    </message>
    <message>
        <source>Bring the active panel back from the host to this computer</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>アクティブなパネルをホストからこのコンピューターに戻します</translation>
    </message>
    <message>
        <source>Git pull</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git プル</translation>
    </message>
    <message>
        <source>git pull in the repository the active panel stands in, as the bar&apos;s button</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>アクティブなパネルがあるリポジトリで git pull を実行します（バーのボタンと同じ）</translation>
    </message>
    <message>
        <source>Git commit…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git コミット…</translation>
    </message>
    <message>
        <source>Pick the changed files, write the message, commit — and push if you like</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>変更したファイルを選び、メッセージを書いてコミットします — 必要ならプッシュも</translation>
    </message>
    <message>
        <source>Git push</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>Git プッシュ</translation>
    </message>
    <message>
        <source>git push in the repository the active panel stands in; sets the upstream when there is none</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>アクティブなパネルがあるリポジトリで git push を実行します。上流ブランチがなければ設定します</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>コマンドメニュー</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>このパレットを開きます</translation>
    </message>
    <message>
        <source>Find files</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>By name, wildcards or a regular expression, by text or hex bytes inside, into archives too</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>名前（ワイルドカードまたは正規表現）、中身のテキストまたは 16 進バイトで検索します。アーカイブの中も検索します</translation>
    </message>
    <message>
        <source>Find in the preview</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>プレビュー内を検索</translation>
    </message>
    <message>
        <source>Search the text the preview shows: case, whole words, regular expressions</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>プレビューに表示されたテキストを検索します: 大文字と小文字の区別、単語単位、正規表現</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>The next match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>プレビューの検索バーで次に一致する箇所</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>The previous match of the preview&apos;s find bar</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>プレビューの検索バーで前に一致する箇所</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>フォントを大きく</translation>
    </message>
    <message>
        <source>One point larger, or larger thumbnails in a grid; {⌘} + scroll does the same</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>1 ポイント大きくします。グリッドではサムネイルを大きくします。{⌘} + スクロールでも同じです</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>フォントを小さく</translation>
    </message>
    <message>
        <source>One point smaller, or smaller thumbnails in a grid</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>1 ポイント小さくします。グリッドではサムネイルを小さくします</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>テーマ、名前の並び順、リストのフォントと色</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Files tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>終了します（どのコマンダーでも F10 で終了するのと同じ）</translation>
    </message>
</context>
<context>
    <name>GitAction</name>
    <message>
        <source>Pull</source>
        <extracomment>git action</extracomment>
        <translation>プル</translation>
    </message>
    <message>
        <source>Commit…</source>
        <extracomment>git action</extracomment>
        <translation>コミット…</translation>
    </message>
    <message>
        <source>Push</source>
        <extracomment>git action</extracomment>
        <translation>プッシュ</translation>
    </message>
    <message>
        <source>Pulling…</source>
        <extracomment>Shown in the git bar while a pull runs.</extracomment>
        <translation>プルしています…</translation>
    </message>
    <message>
        <source>Committing…</source>
        <extracomment>Shown in the git bar while a commit runs.</extracomment>
        <translation>コミットしています…</translation>
    </message>
    <message>
        <source>Pushing…</source>
        <extracomment>Shown in the git bar while a push runs.</extracomment>
        <translation>プッシュしています…</translation>
    </message>
    <message>
        <source>git pull: bring the branch up to date with its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Pull button.</extracomment>
        <translation>git pull: ブランチを上流ブランチの最新の状態にします</translation>
    </message>
    <message>
        <source>Pick the changes to add, write the message, commit — and push, if you like</source>
        <extracomment>Tooltip of the git bar&apos;s Commit button.</extracomment>
        <translation>追加する変更を選び、メッセージを書いてコミットします — 必要ならプッシュも</translation>
    </message>
    <message>
        <source>git push: send the branch&apos;s commits to its upstream</source>
        <extracomment>Tooltip of the git bar&apos;s Push button.</extracomment>
        <translation>git push: ブランチのコミットを上流ブランチへ送ります</translation>
    </message>
</context>
<context>
    <name>GitRun</name>
    <message>
        <source>Stopped</source>
        <extracomment>A git run the user stopped.</extracomment>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Output truncated at %1 bytes</source>
        <extracomment>%1 is the byte limit, written with digit grouping.</extracomment>
        <translation>出力は %1 バイトで切り詰められました</translation>
    </message>
    <message>
        <source>git exited with %1</source>
        <extracomment>%1 is git&apos;s exit status.</extracomment>
        <translation>git が %1 で終了しました</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A git run that printed nothing.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <extracomment>The output window of a git run the user stopped.</extracomment>
        <translation>停止しました。</translation>
    </message>
    <message>
        <source>(nothing printed)</source>
        <extracomment>The output window of a git run that printed nothing.</extracomment>
        <translation>（何も出力されませんでした）</translation>
    </message>
    <message>
        <source>Could not run %1: %2</source>
        <extracomment>%1 is the program&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 を実行できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>HexEditing</name>
    <message>
        <source>Typing</source>
        <extracomment>Undo action name: bytes typed in the hex editor</extracomment>
        <translation>入力</translation>
    </message>
</context>
<context>
    <name>ImageInfo</name>
    <message>
        <source>Path</source>
        <extracomment>Image information: row label</extracomment>
        <translation>パス</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>Image information: row label</extracomment>
        <translation>種類</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Image information: row label, the file&apos;s type</extracomment>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Image information: the size row&apos;s value; %1 is the number of bytes with the locale&apos;s grouping</extracomment>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Image information: row label</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Created</source>
        <extracomment>Image information: row label</extracomment>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Image information: row label</extracomment>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Image information: section title</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>Image information: row label, the picture&apos;s format</extracomment>
        <translation>形式</translation>
    </message>
    <message>
        <source>Frames</source>
        <extracomment>Image information: row label</extracomment>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Image</source>
        <extracomment>Image information: section title</extracomment>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>ImageMetadata</name>
    <message>
        <source>%1 bytes of data</source>
        <extracomment>Image information: a value that is raw bytes; %1 is their count</extracomment>
        <translation>%1 バイトのデータ</translation>
    </message>
</context>
<context>
    <name>ImagePreset</name>
    <message>
        <source>original size</source>
        <extracomment>Image preset summary: the picture keeps its size</extracomment>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>auto</source>
        <extracomment>Image preset summary: a side of the size box that follows the picture&apos;s proportions</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>quality %1</source>
        <extracomment>Image preset summary; %1 is the compression quality (1 to 100)</extracomment>
        <translation>品質 %1</translation>
    </message>
</context>
<context>
    <name>KeyAction</name>
    <message>
        <source>Toggle preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>プレビューの切り替え</translation>
    </message>
    <message>
        <source>Preview in the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>反対側のパネルでプレビュー</translation>
    </message>
    <message>
        <source>Toggle raw preview</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>ロープレビューの切り替え</translation>
    </message>
    <message>
        <source>Open with the default app</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>既定のアプリで開く</translation>
    </message>
    <message>
        <source>Open terminal here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>ここでターミナルを開く</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>移動</translation>
    </message>
    <message>
        <source>New folder</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Delete (move to Trash)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>削除 (ゴミ箱へ移動)</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Compute directory size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>フォルダーのサイズを計算</translation>
    </message>
    <message>
        <source>Compute directory size again</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>フォルダーのサイズを再計算</translation>
    </message>
    <message>
        <source>Reread directory</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>フォルダーを再読み込み</translation>
    </message>
    <message>
        <source>Sync other panel here</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>反対側のパネルをここに同期</translation>
    </message>
    <message>
        <source>Copy paths to clipboard</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>パスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Save the preview&apos;s edit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>プレビューの編集を保存</translation>
    </message>
    <message>
        <source>Diff directories (recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>フォルダーを比較 (再帰)</translation>
    </message>
    <message>
        <source>Diff directories (not recursive)</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>フォルダーを比較 (非再帰)</translation>
    </message>
    <message>
        <source>Diff file</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>ファイルを比較</translation>
    </message>
    <message>
        <source>Show short sizes</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>短縮サイズを表示</translation>
    </message>
    <message>
        <source>View as list</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>View as thumbnails</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>サムネイル表示</translation>
    </message>
    <message>
        <source>Connect to SFTP host…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>SFTP ホストに接続…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>切断</translation>
    </message>
    <message>
        <source>Root mode</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>root モード</translation>
    </message>
    <message>
        <source>Git pull</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Git プル</translation>
    </message>
    <message>
        <source>Git commit…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Git コミット…</translation>
    </message>
    <message>
        <source>Git push</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>Git プッシュ</translation>
    </message>
    <message>
        <source>Open the folder or the file</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>フォルダーまたはファイルを開く</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Go up to the parent</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>親フォルダーへ移動</translation>
    </message>
    <message>
        <source>Go to the other panel</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>反対側のパネルへ移動</translation>
    </message>
    <message>
        <source>Mark and go to the next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>マークして次へ</translation>
    </message>
    <message>
        <source>Mark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>マスクでマーク…</translation>
    </message>
    <message>
        <source>Mark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>マスクでマーク (フォルダーも)…</translation>
    </message>
    <message>
        <source>Unmark by a mask…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>マスクでマーク解除…</translation>
    </message>
    <message>
        <source>Unmark by a mask, folders too…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>マスクでマーク解除 (フォルダーも)…</translation>
    </message>
    <message>
        <source>Invert the marks</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>マークを反転</translation>
    </message>
    <message>
        <source>Invert the marks, folders too</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>マークを反転 (フォルダーも)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>行を表示</translation>
    </message>
    <message>
        <source>Show structure</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>構造を表示</translation>
    </message>
    <message>
        <source>SQL editor</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>SQL エディター</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>新しい接続…</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>接続を編集…</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>接続を削除…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Split left and right</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>左右に分割</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>上下に分割</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>反対側のペインへ移動</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>ペインを閉じる</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>ターミナルのフォントをリストと同じサイズに</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>コマンドメニュー</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>検索…</translation>
    </message>
    <message>
        <source>Find next</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find previous</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>フォントを大きく</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>フォントを小さく</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>ファイルタブへ移動</translation>
    </message>
    <message>
        <source>Go to a SQL tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>SQL タブへ移動</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>ターミナルタブへ移動</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>次のタブ</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>前のタブ</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command&apos;s name, in the keyboard settings, the menus and the command palette</extracomment>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>KeyboardSections</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Lists</source>
        <extracomment>Section of the keyboard settings: keys of the file lists</extracomment>
        <translation>リスト</translation>
    </message>
    <message>
        <source>SQL</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>SQL</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Tabs and application</source>
        <extracomment>Section of the keyboard settings</extracomment>
        <translation>タブとアプリケーション</translation>
    </message>
</context>
<context>
    <name>LaunchRequest</name>
    <message>
        <source>Run “%1”?</source>
        <extracomment>Title of the question before opening a program; %1 is its name.</extracomment>
        <translation>「%1」を実行しますか?</translation>
    </message>
    <message>
        <source>Run %1 programs?</source>
        <extracomment>Title of the question before opening programs; %1 is how many.</extracomment>
        <translation>%1 個のプログラムを実行しますか?</translation>
    </message>
    <message>
        <source>Opening these runs them as programs with your rights. Run them only if you trust where they come from.</source>
        <extracomment>Warning before opening programs or desktop launchers.</extracomment>
        <translation>これらを開くと、あなたの権限でプログラムとして実行されます。入手元が信頼できる場合にのみ実行してください。</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Button confirming that programs are run.</extracomment>
        <translation>実行</translation>
    </message>
</context>
<context>
    <name>ListFontPane</name>
    <message>
        <source>Not installed — falling back to the system monospace face</source>
        <extracomment>The List Font pane&apos;s sample line when the chosen font is not installed.</extracomment>
        <translation>インストールされていません — システムの等幅フォントを使用します</translation>
    </message>
</context>
<context>
    <name>LocalCopyRequest</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins two parts of a list, as in &quot;2 files and 1 folder&quot;; %1 is the text so far, %2 the next part.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>1 file</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 個のファイル</translation>
    </message>
    <message>
        <source>%1 files</source>
        <extracomment>How many files a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 個のファイル</translation>
    </message>
    <message>
        <source>1 folder</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>1 個のフォルダー</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <extracomment>How many folders a local copy takes; %1 is a number above 1.</extracomment>
        <translation>%1 個のフォルダー</translation>
    </message>
    <message>
        <source> — %1 bytes%2 plus the folders&apos; contents</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 バイト%2 とフォルダーの中身</translation>
    </message>
    <message>
        <source> — %1 bytes%2</source>
        <extracomment>Size of a local copy; %1 is the byte count, %2 an optional short form in parentheses.</extracomment>
        <translation> — %1 バイト%2</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 is not one, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 is the place the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>この機能はこのディスク上のファイルで動作します。%1 はそうではないため、%2 をここの一時フォルダーにコピーします%3。</translation>
    </message>
    <message>
        <source>This works on files on this disk. %1 are not, so %2 will be copied to a temporary folder here%3.</source>
        <extracomment>%1 lists the places the items come from, %2 what is copied (&quot;2 files&quot;), %3 the size text or nothing.</extracomment>
        <translation>この機能はこのディスク上のファイルで動作します。%1 はそうではないため、%2 をここの一時フォルダーにコピーします%3。</translation>
    </message>
    <message>
        <source>Changes made to the copies don&apos;t go back.</source>
        <extracomment>The second paragraph of the local-copy question.</extracomment>
        <translation>コピーに加えた変更は元には反映されません。</translation>
    </message>
    <message>
        <source>Copying %1 to this computer</source>
        <extracomment>Title of a running local copy; %1 is the item&apos;s name.</extracomment>
        <translation>%1 をこのコンピューターにコピーしています</translation>
    </message>
    <message>
        <source>Copying %1 items to this computer</source>
        <extracomment>Title of a running local copy; %1 is the number of items.</extracomment>
        <translation>%1 個の項目をこのコンピューターにコピーしています</translation>
    </message>
</context>
<context>
    <name>MenuPreview</name>
    <message>
        <source>Default App</source>
        <extracomment>The Open With previews&apos; entry when the default application is not known</extracomment>
        <translation>既定のアプリ</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>The Open With previews&apos; entry for the default application; %1 is its name</extracomment>
        <translation>%1 (既定)</translation>
    </message>
</context>
<context>
    <name>NavigatorMenu</name>
    <message>
        <source>Refresh</source>
        <extracomment>SQL navigator context menu item: reads the list again.</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>SQL navigator context menu item on a connection not connected yet.</extracomment>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>SQL navigator context menu item on a connected connection.</extracomment>
        <translation>切断</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Context menu item: open the database</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Copy Name</source>
        <extracomment>SQL navigator context menu item on a table: copies its name to the clipboard.</extracomment>
        <translation>名前をコピー</translation>
    </message>
    <message>
        <source>Remove…</source>
        <extracomment>Context menu item: remove a saved SQL connection, after a question</extracomment>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Drop View…</source>
        <extracomment>Context menu item: drop the view on the server, after a question</extracomment>
        <translation>ビューを削除…</translation>
    </message>
    <message>
        <source>Drop Table…</source>
        <extracomment>Context menu item: drop the table on the server, after a question</extracomment>
        <translation>テーブルを削除…</translation>
    </message>
    <message>
        <source>Drop %1 Views…</source>
        <extracomment>Context menu item: drop the selected views; %1 is their count</extracomment>
        <translation>%1 個のビューを削除…</translation>
    </message>
    <message>
        <source>Drop %1 Tables and Views…</source>
        <extracomment>Context menu item: drop the selected tables and views; %1 is their count</extracomment>
        <translation>%1 個のテーブルとビューを削除…</translation>
    </message>
    <message>
        <source>Drop %1 Tables…</source>
        <extracomment>Context menu item: drop the selected tables; %1 is their count</extracomment>
        <translation>%1 個のテーブルを削除…</translation>
    </message>
    <message>
        <source>New Connection…</source>
        <extracomment>Context menu item beside the rows of the SQL navigator: opens the connection sheet</extracomment>
        <translation>新しい接続…</translation>
    </message>
    <message>
        <source>Edit Connection…</source>
        <extracomment>Context menu item of a saved connection: opens the connection sheet</extracomment>
        <translation>接続を編集…</translation>
    </message>
    <message>
        <source>Show Rows</source>
        <extracomment>Context menu item of a table: its rows in the workspace</extracomment>
        <translation>行を表示</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The acknowledgements are written into the program when it is built.</source>
        <extracomment>Shown in the Acknowledgements window when the program holds no acknowledgements.</extracomment>
        <translation>謝辞はプログラムのビルド時に組み込まれます。</translation>
    </message>
</context>
<context>
    <name>OpenWith</name>
    <message>
        <source>Open with the Default App</source>
        <extracomment>Context menu item on files</extracomment>
        <translation>既定のアプリで開く</translation>
    </message>
    <message>
        <source>Open a Copy with the Default App</source>
        <extracomment>Context menu item on remote or archived files: they are copied here first</extracomment>
        <translation>コピーを既定のアプリで開く</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Submenu of the file context menu: the applications and editors to open the files with</extracomment>
        <translation>アプリケーションで開く</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <extracomment>Submenu of the file context menu: the web browsers to open the files with</extracomment>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Default App</source>
        <extracomment>The default application&apos;s item when the desktop names none</extracomment>
        <translation>既定のアプリ</translation>
    </message>
    <message>
        <source>Default App, on a Copy</source>
        <extracomment>The default application&apos;s item for remote or archived files, when the desktop names none</extracomment>
        <translation>既定のアプリ (コピーで)</translation>
    </message>
    <message>
        <source>%1 (Default)</source>
        <extracomment>%1 is the application the desktop opens the file with</extracomment>
        <translation>%1 (既定)</translation>
    </message>
    <message>
        <source>%1 (Default, on a Copy)</source>
        <extracomment>%1 is the application the desktop opens the file with; a copy of it is opened</extracomment>
        <translation>%1 (既定、コピーで)</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Verb: opening remote or archived files, asked before copying them here</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Verb: editing remote or archived files, asked before copying them here</extracomment>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit This List…</source>
        <extracomment>Last item of the Open With submenu: opens the settings of these lists</extracomment>
        <translation>このリストを編集…</translation>
    </message>
</context>
<context>
    <name>OverwritePolicy</name>
    <message>
        <source>Waiting on you: %1</source>
        <extracomment>Shown as the current item of an operation while an overwrite question waits; %1 is the file name.</extracomment>
        <translation>応答待ち: %1</translation>
    </message>
</context>
<context>
    <name>PDFPreset</name>
    <message>
        <source>quality %1</source>
        <extracomment>PDF preset summary; %1 is the JPEG quality (1 to 100)</extracomment>
        <translation>品質 %1</translation>
    </message>
    <message>
        <source>JPEGs kept</source>
        <extracomment>PDF preset summary: JPEG images in the document are not compressed again</extracomment>
        <translation>JPEG はそのまま</translation>
    </message>
    <message>
        <source>grey</source>
        <extracomment>PDF preset summary: the document is converted to grey</extracomment>
        <translation>グレー</translation>
    </message>
</context>
<context>
    <name>PaneColourMenu</name>
    <message>
        <source>Background Colour</source>
        <extracomment>Right-click submenu over a pane</extracomment>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>Background colour: the theme&apos;s own</extracomment>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Background colour: the standard one</extracomment>
        <translation>既定</translation>
    </message>
    <message>
        <source>Other…</source>
        <extracomment>Background colour: pick any in the colour panel</extracomment>
        <translation>その他…</translation>
    </message>
</context>
<context>
    <name>PanelListing</name>
    <message>
        <source>Cannot open %1 here.</source>
        <extracomment>A panel was asked to list a kind of place this build cannot open; %1 is the place.</extracomment>
        <translation>ここでは %1 を開けません。</translation>
    </message>
</context>
<context>
    <name>PanelMenus</name>
    <message>
        <source>No Presets</source>
        <extracomment>Context menu item: the submenu has no presets to offer</extracomment>
        <translation>プリセットなし</translation>
    </message>
    <message>
        <source>Show in Preview</source>
        <extracomment>Context menu item on files: the preview pane shows the file</extracomment>
        <translation>プレビューで表示</translation>
    </message>
    <message>
        <source>Show as Hex</source>
        <extracomment>Context menu item on files: the preview pane shows the file&apos;s bytes</extracomment>
        <translation>16 進で表示</translation>
    </message>
    <message>
        <source>Stop Previewing in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel stops showing the preview</extracomment>
        <translation>反対側のパネルでのプレビューを停止</translation>
    </message>
    <message>
        <source>Preview in the Other Panel</source>
        <extracomment>Context menu item on files: the other panel shows the preview</extracomment>
        <translation>反対側のパネルでプレビュー</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>%n 個の項目を反対側のパネルにコピー</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>項目を反対側のパネルにコピー</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Other Panel</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>%n 個の項目を反対側のパネルに移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to the Other Panel</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>項目を反対側のパネルに移動</translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to Trash</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>%n 個の項目をゴミ箱へ移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Item to Trash</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>項目をゴミ箱へ移動</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items</source>
        <extracomment>Context menu item on files where there is no Trash; %n is how many</extracomment>
        <translation>
            <numerusform>%n 個の項目を削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item</source>
        <extracomment>Context menu item on one file where there is no Trash.</extracomment>
        <translation>項目を削除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Items Permanently</source>
        <extracomment>Context menu item on files; %n is how many</extracomment>
        <translation>
            <numerusform>%n 個の項目を完全に削除</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Item Permanently</source>
        <extracomment>Context menu item on one file.</extracomment>
        <translation>項目を完全に削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>Context menu item on a file</extracomment>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Context menu item on files: the desktop&apos;s file manager shows them selected
----------
Context menu item on a list&apos;s empty space: the desktop&apos;s file manager opens this folder</extracomment>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Properties</source>
        <extracomment>Context menu item on files: the desktop&apos;s properties window for them</extracomment>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Add to Quick Access…</source>
        <extracomment>Context menu item on a file or folder: opens the sheet that adds it to the Quick Access places</extracomment>
        <translation>クイックアクセスに追加…</translation>
    </message>
    <message>
        <source>Open in System Terminal</source>
        <extracomment>Context menu item on a list&apos;s empty space: the desktop&apos;s terminal application in this folder</extracomment>
        <translation>システムのターミナルで開く</translation>
    </message>
    <message>
        <source>Open in Terminal Tab</source>
        <extracomment>Context menu item on a list&apos;s empty space: a new terminal tab in this folder</extracomment>
        <translation>ターミナルタブで開く</translation>
    </message>
    <message>
        <source>Go to the Left Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>左パネルの場所へ移動</translation>
    </message>
    <message>
        <source>Go to the Right Panel&apos;s Location</source>
        <extracomment>Context menu item on a list&apos;s empty space: this panel goes where the other one is</extracomment>
        <translation>右パネルの場所へ移動</translation>
    </message>
    <message>
        <source>Move the Left Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>左パネルをここへ移動</translation>
    </message>
    <message>
        <source>Move the Right Panel Here</source>
        <extracomment>Context menu item on a list&apos;s empty space: the other panel comes to this one&apos;s folder</extracomment>
        <translation>右パネルをここへ移動</translation>
    </message>
    <message>
        <source>Hide Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>プレビューペインを隠す</translation>
    </message>
    <message>
        <source>Show Preview Pane</source>
        <extracomment>Context menu item on a list&apos;s empty space</extracomment>
        <translation>プレビューペインを表示</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <extracomment>Context menu item on a list&apos;s empty space: the panel leaves its host</extracomment>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect to SFTP Host…</source>
        <extracomment>Context menu item on a list&apos;s empty space: opens the connect sheet</extracomment>
        <translation>SFTP ホストに接続…</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Context menu item that ends the program</extracomment>
        <translation>Quondeck を終了</translation>
    </message>
    <message>
        <source>View as List</source>
        <extracomment>Context menu item: the panel shows its items as a list with columns</extracomment>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>View as Thumbnails</source>
        <extracomment>Context menu item: the panel shows its items as a grid of thumbnails</extracomment>
        <translation>サムネイル表示</translation>
    </message>
    <message>
        <source>Copy Folder</source>
        <extracomment>Context menu item: the folder itself goes on the clipboard</extracomment>
        <translation>フォルダーをコピー</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Files</source>
        <extracomment>Context menu item: the files themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>%n 個のファイルをコピー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Folders</source>
        <extracomment>Context menu item: the folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>%n 個のフォルダーをコピー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n Items</source>
        <extracomment>Context menu item: files and folders themselves go on the clipboard; %n is how many</extracomment>
        <translation>
            <numerusform>%n 個の項目をコピー</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to RAR Archive…</source>
        <extracomment>Context menu item on files: opens the sheet that makes a RAR archive of them</extracomment>
        <translation>RAR アーカイブに追加…</translation>
    </message>
    <message>
        <source>Convert to</source>
        <extracomment>Context menu submenu of image conversion presets</extracomment>
        <translation>変換</translation>
    </message>
    <message>
        <source>ImageMagick Not Found (apt install imagemagick)</source>
        <extracomment>Disabled context menu item; &quot;apt install imagemagick&quot; is a command and stays as it is</extracomment>
        <translation>ImageMagick が見つかりません (apt install imagemagick)</translation>
    </message>
    <message>
        <source>Compress PDF</source>
        <extracomment>Context menu submenu of PDF compression presets</extracomment>
        <translation>PDF を圧縮</translation>
    </message>
    <message>
        <source>Ghostscript Not Found (apt install ghostscript)</source>
        <extracomment>Disabled context menu item; &quot;apt install ghostscript&quot; is a command and stays as it is</extracomment>
        <translation>Ghostscript が見つかりません (apt install ghostscript)</translation>
    </message>
    <message>
        <source>Eject “%1”</source>
        <extracomment>Context menu item; %1 is the volume&apos;s folder name</extracomment>
        <translation>「%1」を取り出す</translation>
    </message>
    <message numerus="yes">
        <source>Eject %n Volumes</source>
        <extracomment>Context menu item; %n is how many volumes</extracomment>
        <translation>
            <numerusform>%n 個のボリュームを取り出す</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit Presets…</source>
        <extracomment>Last item of the Convert to and Compress PDF submenus: opens the settings of their presets</extracomment>
        <translation>プリセットを編集…</translation>
    </message>
</context>
<context>
    <name>PendingOperation</name>
    <message>
        <source>Copy?</source>
        <extracomment>Title of the question before a copy.</extracomment>
        <translation>コピーしますか?</translation>
    </message>
    <message>
        <source>Move?</source>
        <extracomment>Title of the question before a move.</extracomment>
        <translation>移動しますか?</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <extracomment>Title of the question before moving items to the Trash.</extracomment>
        <translation>ゴミ箱へ移動しますか?</translation>
    </message>
    <message>
        <source>Delete Permanently?</source>
        <extracomment>Title of the question before deleting local items without the Trash.</extracomment>
        <translation>完全に削除しますか?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <extracomment>Title of the question before deleting items on a host or inside an archive.</extracomment>
        <translation>削除しますか?</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button confirming a copy</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Button confirming a move</extracomment>
        <translation>移動</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <extracomment>Button confirming a move to the Trash.</extracomment>
        <translation>ゴミ箱へ移動</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <extracomment>Button confirming a deletion without the Trash.</extracomment>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button confirming a deletion on a host or inside an archive.</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <extracomment>Question before a copy; %1 is the item or count, %2 the destination.</extracomment>
        <translation>%1 を %2 にコピー</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>Question before a move; %1 is the item or count, %2 the destination.</extracomment>
        <translation>%1 を %2 に移動</translation>
    </message>
    <message numerus="yes">
        <source>%1 goes to the Trash.</source>
        <extracomment>Question before moving to the Trash; %1 is the item or count (&quot;2 items&quot;), which the verb agrees with.</extracomment>
        <translation>
            <numerusform>%1 をゴミ箱へ移動します。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 will be deleted without going through the Trash. This cannot be undone.</source>
        <extracomment>Warning before deleting local items; %1 is the item or count.</extracomment>
        <translation>%1 はゴミ箱を経由せずに削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <extracomment>Warning before deleting remote items; %1 is the item or count, %2 the host.</extracomment>
        <translation>%1 は %2 から削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>%1 will be deleted from %2. This cannot be undone.</source>
        <comment>from an archive</comment>
        <extracomment>Warning before deleting items inside an archive; %1 is the item or count, %2 the archive&apos;s name.</extracomment>
        <translation>%1 は %2 から削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>%1 items</source>
        <extracomment>Number of items a question is about.</extracomment>
        <translation>%1 個の項目</translation>
    </message>
</context>
<context>
    <name>PendingRemoval</name>
    <message>
        <source>Remove the connection “%1”?</source>
        <extracomment>Title of the question before a saved SQL connection is removed; %1 is its name</extracomment>
        <translation>接続「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Drop the view “%1”?</source>
        <extracomment>Title of the question before a view is dropped on the server; %1 is its name</extracomment>
        <translation>ビュー「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Drop the table “%1”?</source>
        <extracomment>Title of the question before a table is dropped on the server; %1 is its name</extracomment>
        <translation>テーブル「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Drop %1 views?</source>
        <extracomment>Title of the question before several views are dropped; %1 is their count</extracomment>
        <translation>%1 個のビューを削除しますか?</translation>
    </message>
    <message>
        <source>Drop %1 tables and views?</source>
        <extracomment>Title of the question before tables and views are dropped together; %1 is their count</extracomment>
        <translation>%1 個のテーブルとビューを削除しますか?</translation>
    </message>
    <message>
        <source>Drop %1 tables?</source>
        <extracomment>Title of the question before several tables are dropped; %1 is their count</extracomment>
        <translation>%1 個のテーブルを削除しますか?</translation>
    </message>
    <message>
        <source>Only the entry in this list and its password in the keyring go; nothing on the server changes.</source>
        <extracomment>Message of the question before a saved SQL connection is removed</extracomment>
        <translation>このリストの項目と、キーリング内のそのパスワードだけが削除されます。サーバー上では何も変更されません。</translation>
    </message>
    <message>
        <source>DROP VIEW on the server. The data shown stays where it is.</source>
        <extracomment>Message of the question before views are dropped</extracomment>
        <translation>サーバー上で DROP VIEW を実行します。表示されていたデータはそのまま残ります。</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the table and every row in it are gone for good. There is no undo.</source>
        <extracomment>Message of the question before one table is dropped</extracomment>
        <translation>サーバー上で DROP TABLE を実行します: テーブルとそのすべての行は完全に失われます。元に戻すことはできません。</translation>
    </message>
    <message>
        <source>DROP TABLE on the server: the tables and every row in them are gone for good. There is no undo.</source>
        <extracomment>Message of the question before several tables are dropped</extracomment>
        <translation>サーバー上で DROP TABLE を実行します: テーブルとそのすべての行は完全に失われます。元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button that removes a saved SQL connection</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Drop Table</source>
        <extracomment>Button that drops one table on the server</extracomment>
        <translation>テーブルを削除</translation>
    </message>
    <message>
        <source>Drop View</source>
        <extracomment>Button that drops one view on the server</extracomment>
        <translation>ビューを削除</translation>
    </message>
    <message>
        <source>Drop Tables</source>
        <extracomment>Button that drops several tables on the server</extracomment>
        <translation>テーブルを削除</translation>
    </message>
    <message>
        <source>Drop Views</source>
        <extracomment>Button that drops several views on the server</extracomment>
        <translation>ビューを削除</translation>
    </message>
    <message>
        <source>Drop Tables And Views</source>
        <extracomment>Button that drops tables and views on the server</extracomment>
        <translation>テーブルとビューを削除</translation>
    </message>
</context>
<context>
    <name>PresetEditor</name>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a preset&apos;s name</extracomment>
        <translation>メニューでの名前</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Placeholder of an empty name suffix</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Command</source>
        <extracomment>Heading of the command line a preset gives</extracomment>
        <translation>コマンド</translation>
    </message>
</context>
<context>
    <name>PresetPreview</name>
    <message>
        <source>Fits inside %1 × %2, proportions kept.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width, %2 the height in pixels</extracomment>
        <translation>%1 × %2 に収まるように縮小し、縦横比を保ちます。</translation>
    </message>
    <message>
        <source>%1 px wide; the height follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the width in pixels</extracomment>
        <translation>幅 %1 px。高さは縦横比に従います。</translation>
    </message>
    <message>
        <source>%1 px high; the width follows the proportions.</source>
        <extracomment>Hint under a preset&apos;s size fields; %1 is the height in pixels</extracomment>
        <translation>高さ %1 px。幅は縦横比に従います。</translation>
    </message>
    <message>
        <source>Both empty: the original size.</source>
        <extracomment>Hint under a preset&apos;s size fields when neither is set</extracomment>
        <translation>両方とも空: 元のサイズ。</translation>
    </message>
</context>
<context>
    <name>PresetValues</name>
    <message>
        <source>A name is one line: no tabs or line breaks.</source>
        <extracomment>Error under a preset&apos;s name field</extracomment>
        <translation>名前は 1 行です: タブや改行は使えません。</translation>
    </message>
    <message>
        <source>A name has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name field; %1 is the limit</extracomment>
        <translation>名前は %1 文字までです。</translation>
    </message>
    <message>
        <source>A suffix is part of a file name: no “/”.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>接尾辞はファイル名の一部です: “/” は使えません。</translation>
    </message>
    <message>
        <source>A suffix holds no tabs, line breaks or other control characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field</extracomment>
        <translation>接尾辞にはタブ、改行、その他の制御文字は使えません。</translation>
    </message>
    <message>
        <source>A suffix has at most %1 characters.</source>
        <extracomment>Error under a preset&apos;s name suffix field; %1 is the limit</extracomment>
        <translation>接尾辞は %1 文字までです。</translation>
    </message>
    <message>
        <source>Type a whole number of dots per inch.</source>
        <extracomment>Error under a preset&apos;s resolution field</extracomment>
        <translation>1 インチあたりのドット数を整数で入力してください。</translation>
    </message>
    <message>
        <source>The resolution is 1 to %1 dpi.</source>
        <extracomment>Error under a preset&apos;s resolution field; %1 is the highest resolution</extracomment>
        <translation>解像度は 1～%1 dpi です。</translation>
    </message>
    <message>
        <source>A side has at most %1 pixels.</source>
        <extracomment>Error under a preset&apos;s size fields; %1 is the largest side</extracomment>
        <translation>1 辺は %1 ピクセルまでです。</translation>
    </message>
    <message>
        <source>ImageMagick doesn&apos;t write “%1” here: pick a format from the list.</source>
        <extracomment>Error under a preset&apos;s format picker; %1 is the stored format</extracomment>
        <translation>ImageMagick はここでは「%1」を書き出せません: リストから形式を選んでください。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <extracomment>Title of a preset whose name is empty</extracomment>
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>PreviewCopy</name>
    <message>
        <source>Copy Image</source>
        <extracomment>Menu item: copies the previewed picture to the clipboard.</extracomment>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Copy PDF File</source>
        <extracomment>Menu item: copies the previewed PDF file to the clipboard.</extracomment>
        <translation>PDF ファイルをコピー</translation>
    </message>
    <message>
        <source>Copy Video File</source>
        <extracomment>Menu item: copies the previewed video file to the clipboard.</extracomment>
        <translation>動画ファイルをコピー</translation>
    </message>
    <message>
        <source>Copy Audio File</source>
        <extracomment>Menu item: copies the previewed audio file to the clipboard.</extracomment>
        <translation>音声ファイルをコピー</translation>
    </message>
    <message>
        <source>Copy File</source>
        <extracomment>Menu item: copies the previewed file to the clipboard.</extracomment>
        <translation>ファイルをコピー</translation>
    </message>
</context>
<context>
    <name>PreviewTextView</name>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the text preview that selects the whole text.</extracomment>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>PreviewZoomGesture</name>
    <message>
        <source>%1 + wheel</source>
        <extracomment>Zoom by turning the mouse wheel while holding a key (%1, such as &quot;Ctrl&quot;)</extracomment>
        <translation>%1 + ホイール</translation>
    </message>
</context>
<context>
    <name>QueryHistory</name>
    <message>
        <source>-- … %1 more characters, not kept in the history</source>
        <extracomment>Ends a statement in the query history that was too long to keep whole; %1 is the number of characters left out, with the locale&apos;s grouping (&quot;12,345&quot;).</extracomment>
        <translation>-- … ほか %1 文字、履歴には保存されていません</translation>
    </message>
    <message>
        <source>-- password statement not kept</source>
        <extracomment>Stands in the query history for a statement that may hold a password, after its first word.</extracomment>
        <translation>-- パスワードを含む文は保存されていません</translation>
    </message>
</context>
<context>
    <name>QuondeckApp</name>
    <message>
        <source>Quondeck can&apos;t keep its state</source>
        <extracomment>Title of the warning shown at start when the program&apos;s own folder cannot be made.</extracomment>
        <translation>Quondeck は状態を保存できません</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2. Folder sizes and other state are not kept.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>フォルダー %1 を作成できませんでした: %2。フォルダーのサイズなどの状態は保存されません。</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t save its settings</source>
        <extracomment>Title of the warning shown at start when the settings file is damaged and cannot be kept aside.
----------
Title of the warning shown when a settings change cannot be written.</extracomment>
        <translation>Quondeck は設定を保存できません</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read in full, and it could not be kept aside: %2. The settings that could be read are used; the file is left as it is, and changes are not saved until the next start.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason.</extracomment>
        <translation>設定ファイル %1 を完全には読み込めず、退避することもできませんでした: %2。読み込めた設定を使用します。ファイルはそのまま残し、次回の起動まで変更は保存されません。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2. Changes last until Quondeck quits, and each new change tries to save them again.</source>
        <extracomment>%1 is the settings file, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>設定ファイル %1 に書き込めませんでした: %2。変更は Quondeck を終了するまで有効で、新たに変更するたびに再び保存を試みます。</translation>
    </message>
</context>
<context>
    <name>RarArchiver</name>
    <message>
        <source>Store</source>
        <extracomment>RAR compression level 0: no compression</extracomment>
        <translation>無圧縮</translation>
    </message>
    <message>
        <source>Fastest</source>
        <extracomment>RAR compression level</extracomment>
        <translation>最速</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>RAR compression level</extracomment>
        <translation>高速</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>RAR compression level</extracomment>
        <translation>標準</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>RAR compression level</extracomment>
        <translation>高圧縮</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>RAR compression level</extracomment>
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>RarDestination</name>
    <message>
        <source>No such directory: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the folder exactly as typed.</extracomment>
        <translation>そのようなフォルダーはありません: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem line of the RAR sheet; %1 is the name as typed, trimmed.</extracomment>
        <translation>使用できない名前です: %1</translation>
    </message>
    <message>
        <source>Something named %1 is already there.</source>
        <extracomment>Problem line of the RAR sheet; %1 is the archive&apos;s file name.</extracomment>
        <translation>%1 という名前のものが既にあります。</translation>
    </message>
</context>
<context>
    <name>RarRequest</name>
    <message>
        <source>Add %1 to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 is the item&apos;s name.
----------
Headline of the RAR sheet; %1 counts the folders.</extracomment>
        <translation>%1 を RAR アーカイブに追加</translation>
    </message>
    <message>
        <source>Add %1 (%2 bytes) to a RAR archive</source>
        <extracomment>Headline of the RAR sheet; %1 counts the items, %2 is the files&apos; size in bytes.</extracomment>
        <translation>%1 (%2 バイト) を RAR アーカイブに追加</translation>
    </message>
</context>
<context>
    <name>RawFileView</name>
    <message>
        <source>… truncated at %1 bytes</source>
        <extracomment>Ends a preview that shows only the start of a file; %1 is the number of bytes shown.</extracomment>
        <translation>… %1 バイトで切り詰めました</translation>
    </message>
</context>
<context>
    <name>RuleEditing</name>
    <message>
        <source>Edit This List…</source>
        <extracomment>The Open With submenu&apos;s last entry, which opens these settings</extracomment>
        <translation>このリストを編集…</translation>
    </message>
    <message>
        <source>1 app</source>
        <extracomment>Under an Open With rule in the settings: it lists one application</extracomment>
        <translation>1 個のアプリ</translation>
    </message>
    <message>
        <source>%1 apps</source>
        <extracomment>Under an Open With rule in the settings; %1 is how many applications it lists</extracomment>
        <translation>%1 個のアプリ</translation>
    </message>
</context>
<context>
    <name>SFTPConnections</name>
    <message>
        <source>sudo · root on this computer</source>
        <extracomment>The host named in password questions of root mode, which runs through sudo on this computer.</extracomment>
        <translation>sudo · このコンピューターの root</translation>
    </message>
</context>
<context>
    <name>SFTPSession</name>
    <message>
        <source>Could not start %1.</source>
        <extracomment>%1 is the path of the program that should have carried the connection.</extracomment>
        <translation>%1 を起動できませんでした。</translation>
    </message>
    <message>
        <source>The file ended after %1 of its %2 bytes.</source>
        <extracomment>A download ended early; %1 is the bytes read, %2 the file&apos;s size as the host gave it.</extracomment>
        <translation>ファイルは %2 バイト中 %1 バイトで終わりました。</translation>
    </message>
</context>
<context>
    <name>SQLAlerts</name>
    <message>
        <source>Connect Without Encryption</source>
        <extracomment>Button: log in although the server offers no encryption or its certificate was not checked</extracomment>
        <translation>暗号化せずに接続</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <extracomment>Button: accept this one server certificate from now on</extracomment>
        <translation>この証明書を信頼</translation>
    </message>
</context>
<context>
    <name>SQLCommands</name>
    <message>
        <source>Open</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Walk into the connection or database, or show the table&apos;s rows</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>接続やデータベースの中に入るか、テーブルの行を表示します</translation>
    </message>
    <message>
        <source>Refresh</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>Read the list again from the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>サーバーからリストを再読み込みします</translation>
    </message>
    <message>
        <source>Command menu</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>コマンドメニュー</translation>
    </message>
    <message>
        <source>Open this palette</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>このパレットを開きます</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>フォントを大きく</translation>
    </message>
    <message>
        <source>One point larger</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>1 ポイント大きくします</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>フォントを小さく</translation>
    </message>
    <message>
        <source>One point smaller</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>1 ポイント小さくします</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>テーマ、名前の並び順、リストのフォントと色</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>終了します（どのコマンダーでも F10 で終了するのと同じ）</translation>
    </message>
    <message>
        <source>Remove connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>接続を削除…</translation>
    </message>
    <message>
        <source>Asks first. A connection only leaves this list; a table is dropped on the server</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>最初に確認します。接続はこのリストから削除されるだけですが、テーブルはサーバー上で削除されます</translation>
    </message>
    <message>
        <source>Drop table…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>テーブルを削除…</translation>
    </message>
    <message>
        <source>Show rows</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>行を表示</translation>
    </message>
    <message>
        <source>The table under the cursor, page by page</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>カーソル位置のテーブルをページごとに表示します</translation>
    </message>
    <message>
        <source>New connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>新しい接続…</translation>
    </message>
    <message>
        <source>MariaDB/MySQL, PostgreSQL, SQL Server or a SQLite file</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>MariaDB/MySQL、PostgreSQL、SQL Server、または SQLite ファイル</translation>
    </message>
    <message>
        <source>Edit connection…</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>接続を編集…</translation>
    </message>
    <message>
        <source>The connection under the cursor, or the one the navigator is in</source>
        <extracomment>A command of the SQL tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>カーソル位置の接続、またはナビゲーターが開いている接続</translation>
    </message>
</context>
<context>
    <name>SQLError</name>
    <message>
        <source>%1 asks for the password itself, but its certificate was not checked: the password could reach someone in between. Nothing was sent. Connect from the list to decide, or set TLS to “Required, certificate verified”.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 はパスワードを自ら要求しますが、証明書が検証されていません: パスワードが途中の第三者に渡る可能性があります。何も送信されていません。リストから接続して判断するか、TLS を「必須、証明書を検証」に設定してください。</translation>
    </message>
    <message>
        <source>%1 does not offer encryption, so the password would travel unprotected. Nothing was sent. Connect from the list to decide, or set TLS to Off for this connection.</source>
        <extracomment>A login stopped before the password went out; %1 is the database server&apos;s host.</extracomment>
        <translation>%1 は暗号化を提供していないため、パスワードが保護されずに送信されます。何も送信されていません。リストから接続して判断するか、この接続の TLS を「オフ」に設定してください。</translation>
    </message>
</context>
<context>
    <name>SQLLogEntry</name>
    <message>
        <source>Browse</source>
        <extracomment>Kind of a statement in the query history: reading a table&apos;s rows.</extracomment>
        <translation>閲覧</translation>
    </message>
    <message>
        <source>Change</source>
        <extracomment>Kind of a statement in the query history: an edit, deletion or drop.</extracomment>
        <translation>変更</translation>
    </message>
    <message>
        <source>Catalog</source>
        <extracomment>Kind of a statement in the query history: listing databases, tables or columns.</extracomment>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Outcome of a statement in the query history that gave nothing to count.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>1 row</source>
        <extracomment>Outcome of a query in the query history.</extracomment>
        <translation>1 行</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <extracomment>Outcome of a query in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>1 row affected</source>
        <extracomment>Outcome of a changing statement in the query history.</extracomment>
        <translation>1 行に影響</translation>
    </message>
    <message>
        <source>%1 rows affected</source>
        <extracomment>Outcome of a changing statement in the query history; %1 is the number of rows, 0 too.</extracomment>
        <translation>%1 行に影響</translation>
    </message>
</context>
<context>
    <name>SQLScriptFile</name>
    <message>
        <source>%1 is not a file; the SQL editor opens files only.</source>
        <extracomment>Why the SQL editor does not open an item; %1 is its name.</extracomment>
        <translation>%1 はファイルではありません。SQL エディターはファイルだけを開きます。</translation>
    </message>
</context>
<context>
    <name>SQLValue</name>
    <message>
        <source>&lt;%1 bytes&gt;</source>
        <extracomment>A binary cell of a query result; %1 is its byte count.</extracomment>
        <translation>&lt;%1 バイト&gt;</translation>
    </message>
</context>
<context>
    <name>SQLiteBrowser</name>
    <message>
        <source>&lt;BLOB %1 bytes&gt;</source>
        <extracomment>A binary cell in a database table; %1 is its size, e.g. 1,234.</extracomment>
        <translation>&lt;BLOB %1 バイト&gt;</translation>
    </message>
    <message>
        <source>The query took too long and was stopped.</source>
        <extracomment>A database query ran past its time limit.</extracomment>
        <translation>クエリに時間がかかりすぎたため、停止しました。</translation>
    </message>
    <message>
        <source>A value is larger than the %1 a preview reads.</source>
        <extracomment>A database value over the preview&apos;s size limit; %1 is the limit, as 64 MiB.</extracomment>
        <translation>値がプレビューで読み込める上限 %1 を超えています。</translation>
    </message>
    <message>
        <source>The query needed too much memory and was stopped.</source>
        <extracomment>A database query needed more memory than a preview may use.</extracomment>
        <translation>クエリに必要なメモリが多すぎたため、停止しました。</translation>
    </message>
    <message>
        <source>%1 has no rowid to write by.</source>
        <extracomment>%1 is a database table&apos;s name.</extracomment>
        <translation>%1 には書き込みに使える rowid がありません。</translation>
    </message>
    <message>
        <source>The database is open read-only.</source>
        <extracomment>Shown when a cell edit reaches a database opened only for reading.</extracomment>
        <translation>データベースは読み取り専用で開かれています。</translation>
    </message>
</context>
<context>
    <name>SearchTitle</name>
    <message>
        <source>%1 in %2 — %3 found, searching…</source>
        <extracomment>Header of a running search: %1 what is searched for, %2 the folder, %3 the number found so far.</extracomment>
        <translation>%2: %1 — %3 件見つかりました、検索中…</translation>
    </message>
    <message>
        <source>%1 in %2 — %3 found</source>
        <extracomment>Header of a finished search: %1 what was searched for, %2 the folder, %3 the number found.</extracomment>
        <translation>%2: %1 — %3 件見つかりました</translation>
    </message>
</context>
<context>
    <name>SheetLayout</name>
    <message>
        <source>Cancel</source>
        <extracomment>Closes a sheet without doing what it asks.</extracomment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>StateFolder</name>
    <message>
        <source>The folder for the program&apos;s state “%1” cannot be made: %2</source>
        <extracomment>Shown when the program can&apos;t make its state folder; %1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>プログラムの状態を保存するフォルダー「%1」を作成できません: %2</translation>
    </message>
</context>
<context>
    <name>TLSMode</name>
    <message>
        <source>Off</source>
        <extracomment>Encryption of a database connection: none.</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>When offered</source>
        <extracomment>Encryption of a database connection: used when the server offers it.</extracomment>
        <translation>提供されている場合</translation>
    </message>
    <message>
        <source>Required</source>
        <extracomment>Encryption of a database connection: required, the certificate not checked.</extracomment>
        <translation>必須</translation>
    </message>
    <message>
        <source>Required, certificate verified</source>
        <extracomment>Encryption of a database connection: required, with a certificate valid for the host.</extracomment>
        <translation>必須、証明書を検証</translation>
    </message>
</context>
<context>
    <name>TabAlerts</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of a confirmation</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <extracomment>Title of the alert that reports a failed file operation</extracomment>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button that closes the failure alert</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 — copy to this computer first?</source>
        <extracomment>Title of the question before remote or archived items are copied here; %1 is the verb (&quot;Open&quot;)</extracomment>
        <translation>%1 — 先にこのコンピューターへコピーしますか?</translation>
    </message>
    <message>
        <source>Copy and %1</source>
        <extracomment>Button: copy the remote file locally, then open/run it; the argument is the verb</extracomment>
        <translation>コピーして%1</translation>
    </message>
</context>
<context>
    <name>TabDiff</name>
    <message>
        <source>Diff</source>
        <extracomment>Verb: comparing files, asked before copying them here</extracomment>
        <translation>比較</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>Split left and right</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>左右に分割</translation>
    </message>
    <message>
        <source>A second shell beside this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>同じフォルダーで、このシェルの横にもう 1 つシェルを開きます</translation>
    </message>
    <message>
        <source>Split top and bottom</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>上下に分割</translation>
    </message>
    <message>
        <source>A second shell under this one, in the same directory</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>同じフォルダーで、このシェルの下にもう 1 つシェルを開きます</translation>
    </message>
    <message>
        <source>Go to the other pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>反対側のペインへ移動</translation>
    </message>
    <message>
        <source>The keys to the other half of a split terminal</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>分割したターミナルのもう一方にキー入力を移します</translation>
    </message>
    <message>
        <source>Close pane</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ペインを閉じる</translation>
    </message>
    <message>
        <source>End this half of a split terminal; the other fills the tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>分割したターミナルのこちら側を終了し、もう一方がタブ全体に広がります</translation>
    </message>
    <message>
        <source>Terminal font at the lists&apos; size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ターミナルのフォントをリストと同じサイズに</translation>
    </message>
    <message>
        <source>Back to the lists&apos; size (at least 12 pt)</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>リストと同じサイズに戻します（12 pt 以上）</translation>
    </message>
    <message>
        <source>Increase terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ターミナルのフォントを大きく</translation>
    </message>
    <message>
        <source>One point larger, every terminal tab; {⌘} + scroll does the same</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>すべてのターミナルタブで 1 ポイント大きくします。{⌘} + スクロールでも同じです</translation>
    </message>
    <message>
        <source>Decrease terminal font size</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>ターミナルのフォントを小さく</translation>
    </message>
    <message>
        <source>One point smaller, every terminal tab</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>すべてのターミナルタブで 1 ポイント小さくします</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Theme, name order, list font and colours</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>テーマ、名前の並び順、リストのフォントと色</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Leave, as F10 does in every commander</source>
        <extracomment>A command of the Terminal tab&apos;s palette: its title, or the line under it</extracomment>
        <translation>終了します（どのコマンダーでも F10 で終了するのと同じ）</translation>
    </message>
</context>
<context>
    <name>TextFilesPane</name>
    <message>
        <source>(default: %1)</source>
        <extracomment>The grammar menu&apos;s entry for no choice; %1 is the language the extension gives</extracomment>
        <translation>(既定: %1)</translation>
    </message>
    <message>
        <source>(default)</source>
        <extracomment>The grammar menu&apos;s entry for no choice, for an extension no language claims</extracomment>
        <translation>(既定)</translation>
    </message>
</context>
<context>
    <name>TextSearch</name>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Shown in the preview&apos;s find bar when the typed regular expression does not compile.</extracomment>
        <translation>無効な正規表現です</translation>
    </message>
    <message>
        <source>Regular expression too complex for this text</source>
        <extracomment>Shown in the preview&apos;s find bar when the regular expression backtracks too much on this text.</extracomment>
        <translation>正規表現がこのテキストに対して複雑すぎます</translation>
    </message>
</context>
<context>
    <name>TransferDestination</name>
    <message>
        <source>Destination must be an existing directory.</source>
        <extracomment>Problem under the copy/move destination field when several items meet a name or a non-folder.</extracomment>
        <translation>宛先は既存のフォルダーでなければなりません。</translation>
    </message>
    <message>
        <source>Missing file name in destination.</source>
        <extracomment>Problem under the copy/move destination field when the typed place is a root.</extracomment>
        <translation>宛先にファイル名がありません。</translation>
    </message>
    <message>
        <source>Parent directory does not exist: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the missing folder.</extracomment>
        <translation>親フォルダーが存在しません: %1</translation>
    </message>
    <message>
        <source>Not a place: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed text.</extracomment>
        <translation>場所ではありません: %1</translation>
    </message>
    <message>
        <source>Not a usable name: %1</source>
        <extracomment>Problem under the copy/move destination field; %1 is the typed name.</extracomment>
        <translation>使用できない名前です: %1</translation>
    </message>
</context>
<context>
    <name>TransferPlan</name>
    <message>
        <source>Moving %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>%1 を移動しています</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>%1 をコピーしています</translation>
    </message>
    <message>
        <source>Moving %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>%1 個の項目を移動しています</translation>
    </message>
    <message>
        <source>Copying %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>%1 個の項目をコピーしています</translation>
    </message>
</context>
<context>
    <name>TransferRequest</name>
    <message>
        <source>Move %1</source>
        <extracomment>Headline of the move sheet; %1 names the item or counts the items.</extracomment>
        <translation>%1 を移動</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Headline of the copy sheet; %1 names the item or counts the items.</extracomment>
        <translation>%1 をコピー</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>Button of the F6 dialog: move files</extracomment>
        <translation>移動</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button of the F5 dialog: copy files</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Move %1 (%2 bytes)</source>
        <extracomment>Headline of the move sheet; %1 counts the items, %2 is their size in bytes.</extracomment>
        <translation>%1 (%2 バイト) を移動</translation>
    </message>
    <message>
        <source>Copy %1 (%2 bytes)</source>
        <extracomment>Headline of the copy sheet; %1 counts the items, %2 is their size in bytes.</extracomment>
        <translation>%1 (%2 バイト) をコピー</translation>
    </message>
</context>
<context>
    <name>UnencryptedQuestion</name>
    <message>
        <source>The certificate of %1 was not checked</source>
        <extracomment>Title of the question before a password goes to a server whose certificate was not checked; %1 is the host</extracomment>
        <translation>%1 の証明書は検証されていません</translation>
    </message>
    <message>
        <source>%1 does not offer encryption</source>
        <extracomment>Title of the question before logging in to a server without encryption; %1 is the host</extracomment>
        <translation>%1 は暗号化を提供していません</translation>
    </message>
    <message>
        <source>The password for “%1” would go to a server whose certificate was not checked: anyone on the network between this computer and the server could pose as it and read the password. Connect only if you trust that network, or set TLS to “Required, certificate verified”.</source>
        <extracomment>Message of the question before a password goes to a server whose certificate was not checked; %1 is the saved connection&apos;s name</extracomment>
        <translation>「%1」のパスワードは、証明書が検証されていないサーバーに送られます: このコンピューターとサーバーの間のネットワーク上の誰かがサーバーになりすまし、パスワードを読み取る可能性があります。そのネットワークを信頼できる場合にのみ接続するか、TLS を「必須、証明書を検証」に設定してください。</translation>
    </message>
    <message>
        <source>The password for “%1” and everything you read or write there would travel unprotected: anyone on the network between this computer and the server could read it. It can also mean someone is interfering with the connection. Connect only if you know this server works without encryption.</source>
        <extracomment>Message of the question before logging in to a server without encryption; %1 is the saved connection&apos;s name</extracomment>
        <translation>「%1」のパスワードと、そこで読み書きするすべての内容が保護されずに送信されます: このコンピューターとサーバーの間のネットワーク上の誰もがそれを読み取れます。誰かが接続に干渉している可能性もあります。このサーバーが暗号化なしで動作することがわかっている場合にのみ接続してください。</translation>
    </message>
</context>
<context>
    <name>UpdateAlerts</name>
    <message>
        <source>Download</source>
        <extracomment>Button of the alert about a newer release: opens its download page.</extracomment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the alert about a newer release: does nothing.</extracomment>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>The check tells the website this version and the app&apos;s language — nothing else.</source>
        <extracomment>Says what the update check sends; in the settings and the About window.</extracomment>
        <translation>確認の際にウェブサイトに送信されるのは、このバージョンとアプリの言語だけです。</translation>
    </message>
    <message>
        <source>Quondeck is up to date</source>
        <extracomment>Title of the alert when no newer release exists.</extracomment>
        <translation>Quondeck は最新です</translation>
    </message>
    <message>
        <source>Version %1 is the newest available.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>バージョン %1 が最新です。</translation>
    </message>
    <message>
        <source>Quondeck %1 is available</source>
        <extracomment>Title of the alert about a newer release; %1 is its version.</extracomment>
        <translation>Quondeck %1 が利用可能です</translation>
    </message>
    <message>
        <source>You have version %1.</source>
        <extracomment>Text of that alert; %1 is the running version.</extracomment>
        <translation>お使いのバージョンは %1 です。</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <extracomment>Title of the alert when the update check failed.</extracomment>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer as expected. Check your connection and try again later.</source>
        <extracomment>Text of that alert, followed by the reason.</extracomment>
        <translation>ウェブサイトから期待どおりの応答がありませんでした。接続を確認して、後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>UpdateError</name>
    <message>
        <source>The website answered with status %1.</source>
        <extracomment>Why an update check failed; %1 is an HTTP status code such as 404.</extracomment>
        <translation>ウェブサイトがステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>The website&apos;s answer is not a release description: %1</source>
        <extracomment>Why an update check failed; %1 says what is wrong with the answer.</extracomment>
        <translation>ウェブサイトの応答はリリースの説明ではありません: %1</translation>
    </message>
    <message>
        <source>The website&apos;s answer is longer than 64 KB.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>ウェブサイトの応答が 64 KB を超えています。</translation>
    </message>
    <message>
        <source>The website didn&apos;t answer in time.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>ウェブサイトから時間内に応答がありませんでした。</translation>
    </message>
    <message>
        <source>The website&apos;s certificate is not trusted: %1</source>
        <extracomment>Why an update check failed; %1 is the system&apos;s reason.</extracomment>
        <translation>ウェブサイトの証明書は信頼されていません: %1</translation>
    </message>
    <message>
        <source>The website asked for a password.</source>
        <extracomment>Why an update check failed.</extracomment>
        <translation>ウェブサイトがパスワードを要求しました。</translation>
    </message>
</context>
<context>
    <name>VolumeError</name>
    <message>
        <source>%1 is not a volume that can be ejected.</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>%1 は取り出し可能なボリュームではありません。</translation>
    </message>
    <message>
        <source>No program to unmount %1 was found (udisksctl or umount).</source>
        <extracomment>%1 is the mount path of a volume; udisksctl and umount are programs</extracomment>
        <translation>%1 をアンマウントするプログラム (udisksctl または umount) が見つかりませんでした。</translation>
    </message>
    <message>
        <source>The volume at %1 could not be unmounted.</source>
        <extracomment>%1 is the mount path of a volume</extracomment>
        <translation>%1 のボリュームをアンマウントできませんでした。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quondeck is running but does not answer; the files were not opened.
</source>
        <extracomment>Printed by a later launch when the running program holds its socket but never replies.</extracomment>
        <translation>Quondeck は実行中ですが応答しません。ファイルは開かれませんでした。
</translation>
    </message>
</context>
<context>
    <name>quon::AboutWindow</name>
    <message>
        <source>About Quondeck</source>
        <extracomment>Title of the About window</extracomment>
        <translation>Quondeck について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Under the program&apos;s name in the About window; %1 is the version.</extracomment>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Thanks for your support to keep creating products of exceptional quality.</source>
        <extracomment>The thanks on the About window&apos;s support plate.</extracomment>
        <translation>優れた品質の製品を作り続けるためのご支援に感謝します。</translation>
    </message>
    <message>
        <source>Support Independent Software…</source>
        <extracomment>The button on the About window&apos;s support plate; opens the website&apos;s support page.</extracomment>
        <translation>独立系ソフトウェアを支援…</translation>
    </message>
    <message>
        <source>Acknowledgements…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>謝辞…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Button of the About window</extracomment>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Website</source>
        <extracomment>Button of the About window; opens the website&apos;s start page.</extracomment>
        <translation>ウェブサイト</translation>
    </message>
</context>
<context>
    <name>quon::AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <extracomment>Title of the acknowledgements window</extracomment>
        <translation>謝辞</translation>
    </message>
</context>
<context>
    <name>quon::AppChooser</name>
    <message>
        <source>Choose an Application</source>
        <extracomment>Title of the dialog that picks an application</extracomment>
        <translation>アプリケーションの選択</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the filter field of the application chooser</extracomment>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Confirm button of the application chooser</extracomment>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>quon::AppMenus</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu title</extracomment>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>New Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Quit Quondeck</source>
        <extracomment>Menu item that ends the program</extracomment>
        <translation>Quondeck を終了</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <extracomment>Menu title</extracomment>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Find…</source>
        <extracomment>Menu item</extracomment>
        <translation>検索…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <extracomment>Menu item</extracomment>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <extracomment>Menu item</extracomment>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Settings…</source>
        <extracomment>Menu item that opens the settings window</extracomment>
        <translation>設定…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <extracomment>Menu title</extracomment>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Show Next Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>次のタブを表示</translation>
    </message>
    <message>
        <source>Show Previous Tab</source>
        <extracomment>Menu item</extracomment>
        <translation>前のタブを表示</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <extracomment>Menu title: the commands of the selected tab</extracomment>
        <translation>コマンド(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu title</extracomment>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Quondeck Help</source>
        <extracomment>Help menu item: the program&apos;s documentation on its website</extracomment>
        <translation>Quondeck ヘルプ</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <extracomment>Help menu item</extracomment>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Privacy and Warranty</source>
        <extracomment>Help menu item</extracomment>
        <translation>プライバシーと保証</translation>
    </message>
    <message>
        <source>Quondeck Website</source>
        <extracomment>Help menu item</extracomment>
        <translation>Quondeck ウェブサイト</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <extracomment>Help menu item</extracomment>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>About Quondeck</source>
        <extracomment>Help menu item</extracomment>
        <translation>Quondeck について</translation>
    </message>
</context>
<context>
    <name>quon::AppModel</name>
    <message>
        <source>Open the archive</source>
        <extracomment>Verb: opening an archive that lies on a host or inside another archive, asked before copying it here</extracomment>
        <translation>アーカイブを開く</translation>
    </message>
    <message>
        <source>Cannot copy into an archive.</source>
        <extracomment>A copy refused because the other panel shows the inside of an archive.
----------
A copy or move whose destination lies inside an archive.</extracomment>
        <translation>アーカイブ内にはコピーできません。</translation>
    </message>
    <message>
        <source>Move operations on archives are not supported yet.</source>
        <extracomment>A move refused because an archive is involved.
----------
A move out of an archive.</extracomment>
        <translation>アーカイブに関わる移動はまだサポートされていません。</translation>
    </message>
    <message>
        <source>Cannot delete files inside archives.</source>
        <extracomment>A deletion refused because the panel shows the inside of an archive.</extracomment>
        <translation>アーカイブ内のファイルは削除できません。</translation>
    </message>
    <message>
        <source>Cannot create folders inside archives.</source>
        <extracomment>New folder refused inside an archive.</extracomment>
        <translation>アーカイブ内にはフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Verb: opening remote or archived files, asked before copying them here</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Cannot drop into an archive.</source>
        <extracomment>Files dropped onto the inside of an archive.</extracomment>
        <translation>アーカイブ内にはドロップできません。</translation>
    </message>
    <message>
        <source>temporary folder</source>
        <extracomment>Where a local copy of remote or archived items goes, as the operations window shows it.</extracomment>
        <translation>一時フォルダー</translation>
    </message>
    <message>
        <source>Creating %1…</source>
        <extracomment>Busy banner of a panel; %1 is the new folder&apos;s name as typed.</extracomment>
        <translation>%1 を作成しています…</translation>
    </message>
    <message>
        <source>Cannot rename entries inside archives.</source>
        <extracomment>A rename refused inside an archive.</extracomment>
        <translation>アーカイブ内の項目の名前は変更できません。</translation>
    </message>
    <message>
        <source>Renaming %1…</source>
        <extracomment>Busy banner of a panel; %1 is the item&apos;s current name.</extracomment>
        <translation>%1 の名前を変更しています…</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>%1 を削除しています</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>%1 個の項目を削除しています</translation>
    </message>
    <message>
        <source>Moving to Trash %1</source>
        <extracomment>Operation title; %1 is the item&apos;s name.</extracomment>
        <translation>%1 をゴミ箱へ移動しています</translation>
    </message>
    <message>
        <source>Moving to Trash %1 items</source>
        <extracomment>Operation title; %1 is the number of items.</extracomment>
        <translation>%1 個の項目をゴミ箱へ移動しています</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationPicker</name>
    <message>
        <source>Choose…</source>
        <extracomment>Button that opens the application chooser</extracomment>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Button that goes back to the default application</extracomment>
        <translation>既定</translation>
    </message>
</context>
<context>
    <name>quon::ApplicationsPane</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>自動的に検出</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Section of the Applications settings pane</extracomment>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>The system default for each file</source>
        <extracomment>What the editor row shows while no application is chosen</extracomment>
        <translation>各ファイルのシステム既定</translation>
    </message>
    <message>
        <source>Editor</source>
        <extracomment>Label of the editor application&apos;s row; a key follows in brackets</extracomment>
        <translation>エディター</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Label of the terminal application&apos;s row; a key follows in brackets</extracomment>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>&quot;Add to RAR Archive…&quot; in the context menu runs it, and so does deleting inside a .rar; the first rar along the PATH when there is none here. Without one, &quot;Add to RAR Archive…&quot; isn&apos;t shown.</source>
        <extracomment>Note under the rar tool&apos;s path</extracomment>
        <translation>コンテキストメニューの「RAR アーカイブに追加…」と .rar 内での削除で使用します。ここで指定がなければ PATH 上で最初に見つかった rar を使います。見つからない場合、「RAR アーカイブに追加…」は表示されません。</translation>
    </message>
    <message>
        <source>rar tool:</source>
        <extracomment>Label of the rar tool&apos;s path</extracomment>
        <translation>rar ツール:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install imagemagick, or set the path above.</source>
        <extracomment>Note under ImageMagick&apos;s path when no magick or convert is found</extracomment>
        <translation>見つかりません。apt install imagemagick でインストールするか、上でパスを設定してください。</translation>
    </message>
    <message>
        <source>ImageMagick:</source>
        <extracomment>Label of ImageMagick&apos;s path</extracomment>
        <translation>ImageMagick:</translation>
    </message>
    <message>
        <source>Not found. Install it with apt install ghostscript, or set the path above.</source>
        <extracomment>Note under Ghostscript&apos;s path when no gs is found</extracomment>
        <translation>見つかりません。apt install ghostscript でインストールするか、上でパスを設定してください。</translation>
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
        <translation>削除は一度に 1 つのアーカイブ内で行ってください。</translation>
    </message>
    <message>
        <source>Cannot delete inside a copy: the change would not reach %1.</source>
        <extracomment>%1 is where the archive shown from a local copy came from.</extracomment>
        <translation>コピー内では削除できません: 変更が %1 に反映されません。</translation>
    </message>
    <message>
        <source>Deleting %1</source>
        <extracomment>Operation title; %1 is the entry&apos;s name.</extracomment>
        <translation>%1 を削除しています</translation>
    </message>
    <message>
        <source>Deleting %1 items</source>
        <extracomment>Operation title; %1 is the number of entries.</extracomment>
        <translation>%1 個の項目を削除しています</translation>
    </message>
</context>
<context>
    <name>quon::AskpassSheet</name>
    <message>
        <source>Dismiss</source>
        <extracomment>Askpass sheet: the one button of a notice from ssh, which closes it.</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Askpass sheet: button that answers nothing; ssh, sudo or git then stops asking.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Trust and Connect</source>
        <extracomment>Askpass sheet: button that trusts an unknown host key.</extracomment>
        <translation>信頼して接続</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Askpass sheet: button that sends what was typed.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unknown host</source>
        <extracomment>Askpass sheet title for a host key that is not yet trusted.</extracomment>
        <translation>不明なホスト</translation>
    </message>
    <message>
        <source>git asks</source>
        <extracomment>Askpass sheet title when git asks for a user name.</extracomment>
        <translation>git からの質問</translation>
    </message>
    <message>
        <source>sudo asks</source>
        <extracomment>Askpass sheet title when sudo asks for the password for root mode.</extracomment>
        <translation>sudo からの質問</translation>
    </message>
    <message>
        <source>ssh asks</source>
        <extracomment>Askpass sheet title when ssh asks for a password or passphrase.</extracomment>
        <translation>ssh からの質問</translation>
    </message>
    <message>
        <source>Trust this key and connect? It is added to ~/.ssh/known_hosts.</source>
        <extracomment>Askpass sheet: the question under the fingerprint of an unknown host key.</extracomment>
        <translation>この鍵を信頼して接続しますか? 鍵は ~/.ssh/known_hosts に追加されます。</translation>
    </message>
</context>
<context>
    <name>quon::ClipboardCopy</name>
    <message>
        <source>Copying %1 to the clipboard…</source>
        <extracomment>Busy banner while a file goes to the clipboard; %1 is its name.</extracomment>
        <translation>%1 をクリップボードにコピーしています…</translation>
    </message>
    <message numerus="yes">
        <source>Copying %n items to the clipboard…</source>
        <extracomment>Busy banner while files go to the clipboard; %n is how many.</extracomment>
        <translation>
            <numerusform>%n 個の項目をクリップボードにコピーしています…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::ColoursPane</name>
    <message>
        <source>Files</source>
        <extracomment>Section of the Colours settings pane: the file lists and previews</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>Section of the Colours settings pane</extracomment>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>Presets:</source>
        <extracomment>Label of the terminal colour presets</extracomment>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Background:</source>
        <extracomment>Label of the terminal&apos;s background colour</extracomment>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Text:</source>
        <extracomment>Label of the terminal&apos;s text colour</extracomment>
        <translation>文字:</translation>
    </message>
    <message>
        <source>A preset, or a colour of your own — also from a right-click on the pane, under Background Colour. The light and the dark theme each keep their own: these are the current theme&apos;s. Every tab changes at once; the text turns dark or light with the background.</source>
        <extracomment>Note at the foot of the Colours settings pane.</extracomment>
        <translation>プリセット、または独自の色を選べます。ペインを右クリックして「背景色」からも選べます。ライトテーマとダークテーマはそれぞれ別の設定を持ち、ここに表示されているのは現在のテーマの設定です。すべてのタブが一斉に変わり、文字は背景に合わせて暗くまたは明るくなります。</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that clears the current theme&apos;s pane and terminal colours</extracomment>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Theme</source>
        <extracomment>The pane colour menu&apos;s entry for the theme&apos;s own background</extracomment>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>The pane colour menu&apos;s entry for a colour that is no preset</extracomment>
        <translation>カスタム</translation>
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
        <translation>コマンド</translation>
    </message>
    <message>
        <source>Type to filter…</source>
        <extracomment>Placeholder of the command palette&apos;s filter field.</extracomment>
        <translation>入力して絞り込み…</translation>
    </message>
</context>
<context>
    <name>quon::ConnectSheet</name>
    <message>
        <source>recent</source>
        <extracomment>Connect sheet: marks a host in the list that was connected before.</extracomment>
        <translation>最近</translation>
    </message>
    <message>
        <source>Connect to SFTP Host</source>
        <extracomment>Connect sheet title</extracomment>
        <translation>SFTP ホストに接続</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. A password, a key&apos;s passphrase or a new host key is asked for here.</source>
        <extracomment>Connect sheet: how the connection is made</extracomment>
        <translation>ターミナルと同じように ssh を使います: あなたの鍵、エージェント、~/.ssh/config。パスワード、鍵のパスフレーズ、新しいホスト鍵はここで尋ねられます。</translation>
    </message>
    <message>
        <source>user@host:port/path</source>
        <extracomment>Connect sheet: placeholder of the address field; the parts stay in English order</extracomment>
        <translation>user@host:port/path</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Connect sheet: closes it without connecting</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connect</source>
        <extracomment>Connect sheet: opens the host in the active panel</extracomment>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>quon::ConnectionForm</name>
    <message>
        <source>Give it a name.</source>
        <extracomment>Connection sheet: the name field is empty</extracomment>
        <translation>名前を付けてください。</translation>
    </message>
    <message>
        <source>Choose the database file.</source>
        <extracomment>Connection sheet: no SQLite file chosen yet</extracomment>
        <translation>データベースファイルを選んでください。</translation>
    </message>
    <message>
        <source>Which host?</source>
        <extracomment>Connection sheet: the host field is empty</extracomment>
        <translation>ホストを入力してください。</translation>
    </message>
    <message>
        <source>Not a port.</source>
        <extracomment>Connection sheet: the port typed is not a number from 1 to 65535</extracomment>
        <translation>ポートではありません。</translation>
    </message>
    <message>
        <source>Which SSH server?</source>
        <extracomment>Connection sheet: the SSH tunnel is on and its host is empty or not a host</extracomment>
        <translation>SSH サーバーを入力してください。</translation>
    </message>
    <message>
        <source>saved in the keyring</source>
        <extracomment>Connection sheet: placeholder of the password field while a saved password is kept</extracomment>
        <translation>キーリングに保存済み</translation>
    </message>
</context>
<context>
    <name>quon::ConnectionSheet</name>
    <message>
        <source>New Connection</source>
        <extracomment>Connection sheet title for a connection not saved yet</extracomment>
        <translation>新しい接続</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <extracomment>Connection sheet title for a saved connection</extracomment>
        <translation>接続を編集</translation>
    </message>
    <message>
        <source>Production, Shop (local)…</source>
        <extracomment>Connection sheet: placeholder of the name field</extracomment>
        <translation>本番、ショップ (ローカル)…</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Connection sheet: label of the connection&apos;s name</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Server</source>
        <extracomment>Connection sheet: label of the database kind (MariaDB, PostgreSQL…)</extracomment>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>/path/to/database.sqlite</source>
        <extracomment>Connection sheet: placeholder of the SQLite file&apos;s path</extracomment>
        <translation>/path/to/database.sqlite</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Connection sheet: button that opens a file dialog for the SQLite file</extracomment>
        <translation>選択…</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>Connection sheet: label of the SQLite file&apos;s path</extracomment>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>db.example.com or 192.0.2.10</source>
        <extracomment>Connection sheet: placeholder of the host field, a sample name and a sample address</extracomment>
        <translation>db.example.com または 192.0.2.10</translation>
    </message>
    <message>
        <source>Port</source>
        <extracomment>Connection sheet: label before the port field</extracomment>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Host</source>
        <extracomment>Connection sheet: label of the server&apos;s host</extracomment>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>empty lists them all</source>
        <extracomment>Connection sheet: placeholder of the database field</extracomment>
        <translation>空欄ですべてを表示</translation>
    </message>
    <message>
        <source>Database</source>
        <extracomment>Connection sheet: label of the database to open</extracomment>
        <translation>データベース</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Connection sheet: label of the login&apos;s user name</extracomment>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Password</source>
        <extracomment>Connection sheet: label of the login&apos;s password</extracomment>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>The certificate is not checked: a server that asks for the password itself gets it only after you agree.</source>
        <extracomment>Connection sheet: under the TLS menu for &quot;When offered&quot; and &quot;Required&quot;</extracomment>
        <translation>証明書は検証されません: パスワードを自ら要求するサーバーには、あなたが同意した後にのみ送信されます。</translation>
    </message>
    <message>
        <source>TLS</source>
        <extracomment>Connection sheet: label of the encryption menu</extracomment>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Connect through an SSH server</source>
        <extracomment>Connection sheet: the checkbox that turns the SSH tunnel on</extracomment>
        <translation>SSH サーバーを経由して接続</translation>
    </message>
    <message>
        <source>SSH tunnel</source>
        <extracomment>Connection sheet: label of the SSH tunnel checkbox</extracomment>
        <translation>SSH トンネル</translation>
    </message>
    <message>
        <source>user@host:port</source>
        <extracomment>Connection sheet: placeholder of the SSH server field; the parts stay in English order</extracomment>
        <translation>user@host:port</translation>
    </message>
    <message>
        <source>Hosts in ~/.ssh/config</source>
        <extracomment>Connection sheet: tooltip of the button that lists the hosts of the user&apos;s ssh configuration</extracomment>
        <translation>~/.ssh/config のホスト</translation>
    </message>
    <message>
        <source>Uses ssh as your terminal does: your keys, the agent and ~/.ssh/config. Host and port above are the database as the SSH server reaches it: 127.0.0.1 when both run on the same machine.</source>
        <extracomment>Connection sheet: under the SSH server field</extracomment>
        <translation>ターミナルと同じように ssh を使います: あなたの鍵、エージェント、~/.ssh/config。上のホストとポートは SSH サーバーから見たデータベースの場所です（両方が同じマシンで動いている場合は 127.0.0.1）。</translation>
    </message>
    <message>
        <source>SSH server</source>
        <extracomment>Connection sheet: label of the SSH server&apos;s address</extracomment>
        <translation>SSH サーバー</translation>
    </message>
    <message>
        <source>Test</source>
        <extracomment>Connection sheet: tries the connection without saving it</extracomment>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Connection sheet: closes it without saving</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Connection sheet: stores the connection and closes the sheet</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Choose the database file</source>
        <extracomment>Connection sheet: title of the dialog that picks the SQLite file</extracomment>
        <translation>データベースファイルの選択</translation>
    </message>
    <message>
        <source>Opening…</source>
        <extracomment>Connection sheet: while the test opens a SQLite file</extracomment>
        <translation>開いています…</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Connection sheet: while the test connects; %1 the connection in one line</extracomment>
        <translation>%1 に接続しています…</translation>
    </message>
</context>
<context>
    <name>quon::ConversionBatches</name>
    <message>
        <source>ImageMagick was not found. Install it with apt install imagemagick.</source>
        <extracomment>&quot;apt install imagemagick&quot; is a command and stays as it is.</extracomment>
        <translation>ImageMagick が見つかりませんでした。apt install imagemagick でインストールしてください。</translation>
    </message>
    <message>
        <source>Converting %1 to %2</source>
        <extracomment>Operation title; %1 is the picture&apos;s file name, %2 the format, such as JPG.</extracomment>
        <translation>%1 を %2 に変換しています</translation>
    </message>
    <message>
        <source>Converting %1 pictures to %2</source>
        <extracomment>Operation title; %1 is the number of pictures, %2 the format, such as JPG.</extracomment>
        <translation>%1 個の画像を %2 に変換しています</translation>
    </message>
    <message>
        <source>Ghostscript was not found. Install it with apt install ghostscript.</source>
        <extracomment>&quot;apt install ghostscript&quot; is a command and stays as it is.</extracomment>
        <translation>Ghostscript が見つかりませんでした。apt install ghostscript でインストールしてください。</translation>
    </message>
    <message>
        <source>Compressing %1 — %2</source>
        <extracomment>Operation title; %1 is the document&apos;s file name, %2 the preset&apos;s name.</extracomment>
        <translation>%1 を圧縮しています — %2</translation>
    </message>
    <message>
        <source>Compressing %1 PDFs — %2</source>
        <extracomment>Operation title; %1 is the number of documents, %2 the preset&apos;s name.</extracomment>
        <translation>%1 個の PDF を圧縮しています — %2</translation>
    </message>
</context>
<context>
    <name>quon::DataTreeModel</name>
    <message numerus="yes">
        <source>%Ln keys</source>
        <extracomment>Data tree: an object&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln 個のキー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <extracomment>Data tree: an array&apos;s size</extracomment>
        <translation>
            <numerusform>%Ln 個の項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::DataTreeView</name>
    <message>
        <source>Nothing in this file reads as %1.</source>
        <extracomment>The data tree&apos;s one row when a file gives no tree; %1 is the format, as JSON.</extracomment>
        <translation>このファイルには %1 として読める内容がありません。</translation>
    </message>
</context>
<context>
    <name>quon::DatabaseToolControls</name>
    <message>
        <source>Inside an archive or on a host the database is a copy and can&apos;t be edited</source>
        <extracomment>Preview tool bar: why the edit button is off for a database that is a copy.</extracomment>
        <translation>アーカイブ内やホスト上のデータベースはコピーなので編集できません</translation>
    </message>
    <message>
        <source>Back to read-only</source>
        <extracomment>Preview tool bar: ends editing a SQLite file&apos;s cells</extracomment>
        <translation>読み取り専用に戻す</translation>
    </message>
    <message>
        <source>Edit cells: double-click one, Return writes it to the file</source>
        <extracomment>Preview tool bar: the edit button of a database file.</extracomment>
        <translation>セルを編集: ダブルクリックして編集し、Return でファイルに書き込みます</translation>
    </message>
</context>
<context>
    <name>quon::DesktopActions</name>
    <message>
        <source>No file manager on this desktop answers (org.freedesktop.FileManager1).</source>
        <extracomment>Alert text when no program on the desktop takes file-manager requests.</extracomment>
        <translation>このデスクトップには応答するファイルマネージャーがありません (org.freedesktop.FileManager1)。</translation>
    </message>
    <message>
        <source>The file manager did not answer.</source>
        <extracomment>Alert text when the desktop&apos;s file manager gave no answer in time.</extracomment>
        <translation>ファイルマネージャーが応答しませんでした。</translation>
    </message>
</context>
<context>
    <name>quon::DiffSession</name>
    <message>
        <source>Diff: </source>
        <extracomment>Title of a diff window of two files.</extracomment>
        <translation>比較: </translation>
    </message>
    <message>
        <source>Diff (recursive): </source>
        <extracomment>Title of a diff window of two folders compared every level down.</extracomment>
        <translation>比較 (再帰): </translation>
    </message>
    <message>
        <source>Diff (not recursive): </source>
        <extracomment>Title of a diff window of two folders compared on their first level.</extracomment>
        <translation>比較 (非再帰): </translation>
    </message>
    <message>
        <source>Running diff…</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>diff を実行しています…</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Truncated at %1 bytes</source>
        <extracomment>Status of a diff window: %1 is the byte limit.</extracomment>
        <translation>%1 バイトで切り詰めました</translation>
    </message>
    <message>
        <source>Identical</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>同一</translation>
    </message>
    <message>
        <source>diff exited with %1</source>
        <extracomment>Status of a diff window: %1 is diff&apos;s exit status.</extracomment>
        <translation>diff が %1 で終了しました</translation>
    </message>
    <message>
        <source>Different</source>
        <extracomment>Status of a diff window</extracomment>
        <translation>相違あり</translation>
    </message>
    <message>
        <source>No differences.</source>
        <extracomment>A diff window&apos;s text when two folders hold the same.</extracomment>
        <translation>相違はありません。</translation>
    </message>
</context>
<context>
    <name>quon::DiffWindow</name>
    <message>
        <source>Smaller text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>文字を小さく (%1)</translation>
    </message>
    <message>
        <source>Larger text (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is how the wheel zooms, such as &quot;Ctrl + wheel&quot;.</extracomment>
        <translation>文字を大きく (%1)</translation>
    </message>
    <message>
        <source>Text size of the list (%1)</source>
        <extracomment>Tooltip of a diff window&apos;s button; %1 is the key that resets the size, such as &quot;Ctrl+Alt+0&quot;.</extracomment>
        <translation>リストの文字サイズ (%1)</translation>
    </message>
</context>
<context>
    <name>quon::EditToolControls</name>
    <message>
        <source>Stop editing</source>
        <extracomment>Preview tool bar: the edit button while the preview is being edited</extracomment>
        <translation>編集を終了</translation>
    </message>
    <message>
        <source>Edit the file here</source>
        <extracomment>Preview tool bar: the edit button while the preview is read-only</extracomment>
        <translation>ここでファイルを編集</translation>
    </message>
    <message>
        <source>INS</source>
        <extracomment>Hex editor: typing inserts bytes</extracomment>
        <translation>挿入</translation>
    </message>
    <message>
        <source>OVR</source>
        <extracomment>Hex editor: typing overwrites bytes</extracomment>
        <translation>上書</translation>
    </message>
    <message>
        <source>Typing inserts bytes; click to overwrite them instead</source>
        <extracomment>Hex editor: the typing mode button while typing inserts.</extracomment>
        <translation>入力するとバイトを挿入します。クリックすると上書きに切り替えます</translation>
    </message>
    <message>
        <source>Typing overwrites bytes; click to insert them instead</source>
        <extracomment>Hex editor: the typing mode button while typing overwrites.</extracomment>
        <translation>入力するとバイトを上書きします。クリックすると挿入に切り替えます</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Preview tool bar: the save button&apos;s help; the key follows in parentheses</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <extracomment>Preview tool bar: the save button while the edit has no unsaved changes</extracomment>
        <translation>保存するものはありません</translation>
    </message>
    <message>
        <source>Changed on disk by someone else since it was read. Click to drop your changes and read it again; saving asks first.</source>
        <extracomment>Preview tool bar: the warning that the file changed on disk while it was edited.</extracomment>
        <translation>読み込んだ後にほかの誰かによってディスク上で変更されました。クリックすると変更を破棄して再読み込みします。保存する場合は先に確認します。</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchEntry</name>
    <message>
        <source>Not a folder to search in: %1</source>
        <extracomment>Find Files was given a folder text that names no place; %1 is that text.</extracomment>
        <translation>検索するフォルダーではありません: %1</translation>
    </message>
</context>
<context>
    <name>quon::FileSearchSheet</name>
    <message>
        <source>Contains</source>
        <extracomment>Find Files name mode: the text is a part of the name.</extracomment>
        <translation>含む</translation>
    </message>
    <message>
        <source>Wildcards</source>
        <extracomment>Find Files name mode: shell wildcards such as *.jpg.</extracomment>
        <translation>ワイルドカード</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <extracomment>Find Files name mode.</extracomment>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>Find Files: search the content as text</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Hex Bytes</source>
        <extracomment>Find Files content mode: the content is bytes written in hex.</extracomment>
        <translation>16 進バイト</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <extracomment>Find Files toggle for the name.
----------
Find Files toggle for the content.</extracomment>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Search inside archives (zip, tar, 7z, rar…)</source>
        <extracomment>Find Files option.</extracomment>
        <translation>アーカイブ内も検索 (zip、tar、7z、rar…)</translation>
    </message>
    <message>
        <source>Include hidden files</source>
        <extracomment>Find Files option.</extracomment>
        <translation>隠しファイルを含める</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>The Find Files sheet&apos;s confirming button.</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Find Files</source>
        <extracomment>Title of the Find Files sheet.</extracomment>
        <translation>ファイルを検索</translation>
    </message>
    <message>
        <source>Search in:</source>
        <extracomment>Find Files row label: the folder to search.</extracomment>
        <translation>検索する場所:</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Placeholder of the Find Files folder field.</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>Find Files button that shows a folder chooser.</extracomment>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Find Files row label: the name pattern.</extracomment>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Containing:</source>
        <extracomment>Find Files row label: the content pattern.</extracomment>
        <translation>含む内容:</translation>
    </message>
    <message>
        <source>Say where to search.</source>
        <extracomment>Find Files problem: the folder field is empty.</extracomment>
        <translation>検索する場所を指定してください。</translation>
    </message>
    <message>
        <source>Part of the name (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Contains mode.</extracomment>
        <translation>名前の一部 (空欄: すべてのファイル)</translation>
    </message>
    <message>
        <source>*.jpg;*.png  (empty: every file)</source>
        <extracomment>Placeholder of the Find Files name field in the Wildcards mode.</extracomment>
        <translation>*.jpg;*.png  (空欄: すべてのファイル)</translation>
    </message>
    <message>
        <source>Text inside the files (optional)</source>
        <extracomment>Placeholder of the Find Files content field in the Text mode.</extracomment>
        <translation>ファイル内のテキスト (省略可)</translation>
    </message>
    <message>
        <source>The results replace the active panel&apos;s list, each with its path; the other panel stays a folder to copy or move them to. Ctrl+R searches again, Backspace or .. goes back.</source>
        <extracomment>Find Files hint below the form.</extracomment>
        <translation>結果はアクティブなパネルのリストに置き換わり、それぞれパス付きで表示されます。反対側のパネルはコピーや移動先のフォルダーのままです。Ctrl+R で再検索、Backspace または .. で戻ります。</translation>
    </message>
    <message>
        <source>Search in</source>
        <extracomment>Title of the folder chooser of Find Files.</extracomment>
        <translation>検索する場所</translation>
    </message>
</context>
<context>
    <name>quon::FilteredListNotice</name>
    <message>
        <source>Show All</source>
        <extracomment>Filtered-list notice: shows every row again</extracomment>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Tooltip of the button that shows the whole list again.</extracomment>
        <translation>フィルターを解除 (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Filtered list: %1 of %2 items match “%3”</source>
        <extracomment>Above a filtered list: rows shown, rows in the folder, the filter text</extracomment>
        <translation>
            <numerusform>絞り込み中のリスト: %2 個中 %1 個が「%3」に一致</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::FindBar</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the find field under a text</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Not found</source>
        <extracomment>Shown beside the find field when the text holds no match</extracomment>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Button of the find bar: the match before</extracomment>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button of the find bar: the next match</extracomment>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Button that hides the find bar</extracomment>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>quon::FootBarView</name>
    <message>
        <source>Match case</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for upper and lower case.</extracomment>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for whole words.</extracomment>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the foot bar&apos;s switch for regular expressions.</extracomment>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Folders too (Shift with + − * on the keypad)</source>
        <extracomment>The folder toggle of select by mask; + − * are the keypad&apos;s keys.</extracomment>
        <translation>フォルダーも (テンキーの + − * と Shift)</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Foot bar: the quick filter&apos;s label</extracomment>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>Clear the filter (Esc)</source>
        <extracomment>Foot bar: close button of the quick filter</extracomment>
        <translation>フィルターを解除 (Esc)</translation>
    </message>
    <message>
        <source>Select:</source>
        <extracomment>Foot bar: marking by mask</extracomment>
        <translation>選択:</translation>
    </message>
    <message>
        <source>Deselect:</source>
        <extracomment>Foot bar: unmarking by mask</extracomment>
        <translation>選択解除:</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <extracomment>Tooltip of the foot bar&apos;s close button.</extracomment>
        <translation>キャンセル (Esc)</translation>
    </message>
    <message>
        <source>Filter</source>
        <extracomment>Placeholder of the foot bar&apos;s field while it filters the list.</extracomment>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Invalid regular expression</source>
        <extracomment>Foot bar: the pattern typed is not a valid regular expression</extracomment>
        <translation>無効な正規表現です</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Quick filter: rows shown of the directory&apos;s</extracomment>
        <translation>%2 件中 %1 件</translation>
    </message>
</context>
<context>
    <name>quon::GeneralPane</name>
    <message>
        <source>Appearance</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>外観</translation>
    </message>
    <message>
        <source>Theme:</source>
        <extracomment>Label of the theme switch in the General settings pane</extracomment>
        <translation>テーマ:</translation>
    </message>
    <message>
        <source>Sort numbers in names as numbers</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>名前の中の数字を数値として並べ替える</translation>
    </message>
    <message>
        <source>On, as most file managers do: foto2 before foto10, but 0a before 01. Off, letter by letter as ls: 01 before 0a, but foto10 before foto2.</source>
        <extracomment>Note under the numeric sort check box</extracomment>
        <translation>オン: 多くのファイルマネージャーと同じく、foto2 は foto10 より前、ただし 0a は 01 より前。オフ: ls と同じく 1 文字ずつ比較し、01 は 0a より前、ただし foto10 は foto2 より前。</translation>
    </message>
    <message>
        <source>Sorting</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Ask before copying, moving or deleting</source>
        <extracomment>Check box in the General settings pane</extracomment>
        <translation>コピー、移動、削除の前に確認する</translation>
    </message>
    <message>
        <source>File operations</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>ファイル操作</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>言語</translation>
    </message>
    <message>
        <source>Updates</source>
        <extracomment>Section of the General settings pane</extracomment>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>quon::GitBar</name>
    <message>
        <source>A repository&apos;s own settings can make git run commands on this computer. Until you trust it, Quondeck only reads its status, with those settings turned off; pull, commit and push would run them. Trust it only if you know where it came from: a folder out of an archive, a download or a disk someone gave you may not be what it looks like.</source>
        <extracomment>Tooltip of the git bar&apos;s trust banner.</extracomment>
        <translation>リポジトリ独自の設定によって、git がこのコンピューター上でコマンドを実行することがあります。信頼するまで、Quondeck はそれらの設定を無効にした状態でステータスを読み取るだけです。プル、コミット、プッシュではそれらが実行されます。入手元がわかっている場合にのみ信頼してください: アーカイブから出したフォルダー、ダウンロードしたもの、誰かから渡されたディスクは、見た目どおりのものとは限りません。</translation>
    </message>
    <message>
        <source>Repository: %1</source>
        <extracomment>Tooltip of the git bar&apos;s branch: %1 is the repository&apos;s folder.</extracomment>
        <translation>リポジトリ: %1</translation>
    </message>
    <message>
        <source>Stop Trusting This Repository</source>
        <extracomment>Context menu of the git bar&apos;s branch.</extracomment>
        <translation>このリポジトリの信頼を取り消す</translation>
    </message>
    <message>
        <source>Trust Repository</source>
        <extracomment>Button of the git bar&apos;s trust banner.</extracomment>
        <translation>リポジトリを信頼</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>The git bar&apos;s banner in a repository that is not trusted.</extracomment>
        <translation>このリポジトリを信頼するまで、プル、コミット、プッシュは無効です</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button of the git bar that stops a running git action.</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Everything git printed</source>
        <extracomment>Tooltip of a finished git run&apos;s summary in the git bar.</extracomment>
        <translation>git が出力したすべての内容</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>Tooltip of the button that removes a finished git run from the git bar.</extracomment>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>quon::GitCommitSheet</name>
    <message>
        <source>Commit</source>
        <extracomment>Window title of the commit sheet.
----------
Button of the commit sheet.</extracomment>
        <translation>コミット</translation>
    </message>
    <message>
        <source>Ctrl+Return commits. Unticked files stay as they are, staged or not.</source>
        <extracomment>The commit sheet&apos;s note at its foot, in a repository without a remote.</extracomment>
        <translation>Ctrl+Return でコミットします。チェックを外したファイルは、ステージ済みかどうかにかかわらずそのまま残ります。</translation>
    </message>
    <message>
        <source>Ctrl+Return commits and pushes. Unticked files stay as they are, staged or not.</source>
        <extracomment>The commit sheet&apos;s note at its foot.</extracomment>
        <translation>Ctrl+Return でコミットしてプッシュします。チェックを外したファイルは、ステージ済みかどうかにかかわらずそのまま残ります。</translation>
    </message>
    <message>
        <source>Commit to %1</source>
        <extracomment>Title of the commit sheet: %1 is the branch.</extracomment>
        <translation>%1 にコミット</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>Ticks every change in the commit sheet.</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Unticks every change in the commit sheet.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>staged</source>
        <extracomment>Beside a change in the commit sheet that is in git&apos;s index.</extracomment>
        <translation>ステージ済み</translation>
    </message>
    <message>
        <source>Message</source>
        <extracomment>Label of the commit message field.</extracomment>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>No remote to push to</source>
        <extracomment>Beside the commit buttons of a repository without a remote: no push is offered.</extracomment>
        <translation>プッシュ先のリモートがありません</translation>
    </message>
    <message>
        <source>Push sets %1/%2 as upstream</source>
        <extracomment>Beside the commit buttons: %1 is the remote, %2 the branch a push gives an upstream.</extracomment>
        <translation>プッシュで %1/%2 を上流ブランチに設定します</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the commit sheet.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Commit &amp; Push</source>
        <extracomment>Button of the commit sheet: commits, then pushes.</extracomment>
        <translation>コミット &amp; プッシュ</translation>
    </message>
    <message>
        <source>%1 of %2 changes</source>
        <extracomment>The commit sheet&apos;s count: %1 ticked of %2 changes.</extracomment>
        <translation>%2 個中 %1 個の変更</translation>
    </message>
</context>
<context>
    <name>quon::GitStatusSummary</name>
    <message>
        <source>Clean</source>
        <extracomment>The git bar&apos;s status of a working tree without changes.</extracomment>
        <translation>クリーン</translation>
    </message>
    <message>
        <source>Nothing to commit</source>
        <extracomment>Tooltip of &quot;Clean&quot; in the git bar.</extracomment>
        <translation>コミットするものはありません</translation>
    </message>
    <message>
        <source>%1 — click to commit</source>
        <extracomment>Tooltip of the change count: %1 is the breakdown of the changes.</extracomment>
        <translation>%1 — クリックしてコミット</translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to push</source>
        <extracomment>Tooltip of the git bar&apos;s ahead count.</extracomment>
        <translation>
            <numerusform>プッシュするコミットが %n 個あります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n commit(s) to pull</source>
        <extracomment>Tooltip of the git bar&apos;s behind count.</extracomment>
        <translation>
            <numerusform>プルするコミットが %n 個あります</numerusform>
        </translation>
    </message>
    <message>
        <source>The repository has no remote to push to</source>
        <extracomment>Tooltip of &quot;no upstream&quot; in a repository without a remote.</extracomment>
        <translation>このリポジトリにはプッシュ先のリモートがありません</translation>
    </message>
    <message>
        <source>Push sets one: git push -u %1 HEAD</source>
        <extracomment>Tooltip of &quot;no upstream&quot;: %1 is the remote a push sends the branch to.</extracomment>
        <translation>プッシュで設定されます: git push -u %1 HEAD</translation>
    </message>
    <message>
        <source>no upstream</source>
        <extracomment>The git bar&apos;s note on a branch without upstream.</extracomment>
        <translation>上流ブランチなし</translation>
    </message>
    <message>
        <source>%1 in conflict</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 個が競合</translation>
    </message>
    <message>
        <source>%1 modified</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 個が変更済み</translation>
    </message>
    <message>
        <source>%1 untracked</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 個が未追跡</translation>
    </message>
    <message>
        <source>%1 staged</source>
        <extracomment>Part of the change breakdown.</extracomment>
        <translation>%1 個がステージ済み</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <extracomment>The git bar&apos;s change count.</extracomment>
        <translation>%1 個の変更</translation>
    </message>
</context>
<context>
    <name>quon::HexView</name>
    <message>
        <source>Cut</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Context menu entry of the hex editor</extracomment>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Context menu entry of the hex editor that selects every byte</extracomment>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>quon::ImageInfoSheet</name>
    <message>
        <source>Copy All</source>
        <extracomment>Image information: copies every section as text</extracomment>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Image information: closes the sheet</extracomment>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>quon::ImagePresetDetail</name>
    <message>
        <source>auto</source>
        <extracomment>Placeholder of an empty width or height: the side follows the picture&apos;s proportions</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Shown in Convert to ▸ on pictures. The result is written beside the original; nothing is ever overwritten.</source>
        <extracomment>Explanation at the top of an image preset&apos;s editor</extracomment>
        <translation>画像の「変換 ▸」に表示されます。結果は元のファイルの隣に書き出され、上書きされることはありません。</translation>
    </message>
    <message>
        <source>ImageMagick&apos;s default</source>
        <extracomment>What an image preset without its own quality uses</extracomment>
        <translation>ImageMagick の既定値</translation>
    </message>
    <message>
        <source>Lanczos when resizing</source>
        <extracomment>Checkbox of an image preset&apos;s filter</extracomment>
        <translation>リサイズ時に Lanczos を使用</translation>
    </message>
    <message>
        <source>Format:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>品質:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <extracomment>Row label of an image preset&apos;s editor</extracomment>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>Sharper downscaling; used only when a size is set.</source>
        <extracomment>Note under an image preset&apos;s filter</extracomment>
        <translation>よりシャープに縮小します。サイズを指定した場合にのみ使用されます。</translation>
    </message>
    <message>
        <source>pixels</source>
        <extracomment>Unit after an image preset&apos;s size fields</extracomment>
        <translation>ピクセル</translation>
    </message>
</context>
<context>
    <name>quon::ImageToolControls</name>
    <message>
        <source>Zoom out</source>
        <extracomment>Preview tool bar: zooms the picture or PDF out; the zoom input follows in parentheses</extracomment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the picture or PDF in; the zoom input follows in parentheses</extracomment>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Fit in the pane</source>
        <extracomment>Preview tool bar: fits the picture in the pane; the zoom input follows in parentheses</extracomment>
        <translation>ペインに合わせる</translation>
    </message>
    <message>
        <source>Actual size: one image pixel per point</source>
        <extracomment>Preview tool bar: shows the picture at its own size.</extracomment>
        <translation>実寸: 画像の 1 ピクセルを 1 ポイントで表示</translation>
    </message>
    <message>
        <source>Rotate left (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>左に回転 (ファイルは変更されません)</translation>
    </message>
    <message>
        <source>Rotate right (the file is not changed)</source>
        <extracomment>Preview tool bar: turns the picture on screen only.</extracomment>
        <translation>右に回転 (ファイルは変更されません)</translation>
    </message>
    <message>
        <source>Image information and metadata</source>
        <extracomment>Preview tool bar: opens the picture&apos;s information sheet.</extracomment>
        <translation>画像の情報とメタデータ</translation>
    </message>
</context>
<context>
    <name>quon::KeyCap</name>
    <message>
        <source>Click, then press the new key</source>
        <extracomment>Tooltip of a key in the keyboard settings</extracomment>
        <translation>クリックしてから新しいキーを押してください</translation>
    </message>
    <message>
        <source>Remove this key</source>
        <extracomment>Tooltip of the cross beside a key in the keyboard settings</extracomment>
        <translation>このキーを削除</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardEditing</name>
    <message>
        <source>%1 no longer types in the lists&apos; quick filter, and works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;K&quot;.</extracomment>
        <translation>%1 はリストのクイックフィルターに入力されなくなり、リストにフォーカスがあるときに動作します。</translation>
    </message>
    <message>
        <source>%1 works while a list has the keys.</source>
        <extracomment>Note under a command in the keyboard settings; %1 is the key, such as &quot;Ctrl+K&quot;.</extracomment>
        <translation>%1 はリストにフォーカスがあるときに動作します。</translation>
    </message>
    <message>
        <source>%1 is the key of “%2”.</source>
        <extracomment>Question of the keyboard settings; %1 is a key, %2 the command that has it.</extracomment>
        <translation>%1 は「%2」のキーです。</translation>
    </message>
    <message>
        <source>Give it to “%1” instead?</source>
        <extracomment>Question of the keyboard settings; %1 is the command being given the key.</extracomment>
        <translation>代わりに「%1」に割り当てますか?</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardPane</name>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that gives every command its default keys again</extracomment>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Search by name or by key</source>
        <extracomment>Placeholder of the keyboard settings&apos; search field</extracomment>
        <translation>名前またはキーで検索</translation>
    </message>
    <message>
        <source>Click a key and press the new one, or + to add another; Esc leaves it as it was. A command&apos;s first key with %1, or its first F-key, works wherever the keys are; its other keys, and the lists&apos; own, while a list has them.</source>
        <extracomment>Help under the keyboard settings&apos; list; %1 is the key that stands for the command key, &quot;Ctrl&quot;.</extracomment>
        <translation>キーをクリックして新しいキーを押すか、+ で別のキーを追加します。Esc で元のままにします。%1 を使ったコマンドの最初のキー、または最初のファンクションキーはどこでも動作します。そのほかのキーとリスト独自のキーは、リストにフォーカスがあるときに動作します。</translation>
    </message>
    <message>
        <source>No command matches.</source>
        <extracomment>Shown over the keyboard settings&apos; list when the search finds nothing</extracomment>
        <translation>一致するコマンドはありません。</translation>
    </message>
    <message>
        <source>Reassign</source>
        <extracomment>Button of the question whether a key goes to another command</extracomment>
        <translation>割り当て直す</translation>
    </message>
</context>
<context>
    <name>quon::KeyboardRow</name>
    <message>
        <source>Add a key</source>
        <extracomment>Tooltip of the button that adds a key to a command in the keyboard settings</extracomment>
        <translation>キーを追加</translation>
    </message>
    <message>
        <source>Restore the default keys</source>
        <extracomment>Tooltip of the button that gives a command its default keys again</extracomment>
        <translation>既定のキーに戻す</translation>
    </message>
</context>
<context>
    <name>quon::Keymap</name>
    <message>
        <source>That key moves the cursor or closes what is open, and stays as it is.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key that moves the cursor or closes.</extracomment>
        <translation>そのキーはカーソルの移動や開いているものを閉じるためのもので、変更できません。</translation>
    </message>
    <message>
        <source>That key belongs to the desktop or to the Edit menu.</source>
        <extracomment>Shown in the keyboard settings when the user tries to bind a key of the desktop or the Edit menu.</extracomment>
        <translation>そのキーはデスクトップまたは編集メニューで使われています。</translation>
    </message>
    <message>
        <source>In a terminal tab only what is pressed with %1 reaches the app: the rest is the program&apos;s.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys that must be held, such as &quot;Ctrl+Shift&quot;.</extracomment>
        <translation>ターミナルタブでは、%1 と一緒に押したキーだけがアプリに届きます: それ以外はプログラムに渡されます。</translation>
    </message>
    <message>
        <source>In a terminal tab that key is pressed as %1, which another command already has.</source>
        <extracomment>Shown in the keyboard settings; %1 names the keys, such as &quot;Ctrl+Alt+Shift&quot;.</extracomment>
        <translation>ターミナルタブではそのキーは %1 として押されますが、これは既に別のコマンドに割り当てられています。</translation>
    </message>
</context>
<context>
    <name>quon::LanguagePicker</name>
    <message>
        <source>Same as the system</source>
        <extracomment>The language picker&apos;s first entry: the interface follows the system&apos;s language.</extracomment>
        <translation>システムと同じ</translation>
    </message>
    <message>
        <source>The new language is used from the next time Quondeck opens.</source>
        <extracomment>Note under the interface language picker</extracomment>
        <translation>新しい言語は次回 Quondeck を開いたときから使われます。</translation>
    </message>
    <message>
        <source>Restart Quondeck now?</source>
        <extracomment>Title of the question after the interface language was changed</extracomment>
        <translation>今すぐ Quondeck を再起動しますか?</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Button of the restart question: the new language waits for the next start.</extracomment>
        <translation>後で</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <extracomment>Button of the restart question: quits and opens Quondeck again in the new language.</extracomment>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Label of the interface language picker in the General settings pane; &amp; marks the key (with Alt) that moves to the picker</extracomment>
        <translation>言語(&amp;L):</translation>
    </message>
</context>
<context>
    <name>quon::LinkTargetBar</name>
    <message>
        <source>Link to:</source>
        <extracomment>Panel foot: where the symbolic link or alias under the cursor points</extracomment>
        <translation>リンク先:</translation>
    </message>
    <message>
        <source>(not found)</source>
        <extracomment>Panel foot: the link&apos;s target doesn&apos;t exist</extracomment>
        <translation>(見つかりません)</translation>
    </message>
    <message>
        <source>Go to the target</source>
        <extracomment>Tooltip of the link bar&apos;s button that goes to where a link points.</extracomment>
        <translation>リンク先へ移動</translation>
    </message>
</context>
<context>
    <name>quon::ListFontPane</name>
    <message>
        <source>List font</source>
        <extracomment>The one section of the List Font settings pane</extracomment>
        <translation>リストのフォント</translation>
    </message>
    <message>
        <source>Font:</source>
        <extracomment>Label of the font family menu</extracomment>
        <translation>フォント:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <extracomment>Label of the font face menu</extracomment>
        <translation>太さ:</translation>
    </message>
    <message>
        <source> pt</source>
        <extracomment>Unit after the list font size, in points</extracomment>
        <translation> pt</translation>
    </message>
    <message>
        <source>Size:</source>
        <extracomment>Label of the list font size</extracomment>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Ctrl + scroll over a list changes the size too.</source>
        <extracomment>Note under the list font sample</extracomment>
        <translation>リスト上で Ctrl + スクロールしてもサイズを変更できます。</translation>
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
        <translation>音量</translation>
    </message>
    <message>
        <source>Exit Full Screen (Esc)</source>
        <extracomment>Tooltip of the media preview&apos;s full-screen button while the video is full screen.</extracomment>
        <translation>全画面表示を終了 (Esc)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <extracomment>Tooltip of the media preview&apos;s full-screen button.</extracomment>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Pause (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it plays.</extracomment>
        <translation>一時停止 (Space)</translation>
    </message>
    <message>
        <source>Play (Space)</source>
        <extracomment>Tooltip of the media preview&apos;s play button while it is paused.</extracomment>
        <translation>再生 (Space)</translation>
    </message>
</context>
<context>
    <name>quon::MediaPreview</name>
    <message>
        <source>This file cannot be played.</source>
        <extracomment>Shown in the media preview in place of the player when the file cannot be played.</extracomment>
        <translation>このファイルは再生できません。</translation>
    </message>
</context>
<context>
    <name>quon::MenuPreview</name>
    <message>
        <source>The menu will show</source>
        <extracomment>Heading over the picture of the Open With submenu</extracomment>
        <translation>メニューの表示</translation>
    </message>
    <message>
        <source>Open With ▸</source>
        <extracomment>The file context menu&apos;s entry that the preview shows opened</extracomment>
        <translation>アプリケーションで開く ▸</translation>
    </message>
</context>
<context>
    <name>quon::NewFolderSheet</name>
    <message>
        <source>Create</source>
        <extracomment>Button of the new folder sheet.</extracomment>
        <translation>作成</translation>
    </message>
    <message>
        <source>New Folder</source>
        <extracomment>Title of the sheet that makes a folder.</extracomment>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Create in:  %1</source>
        <extracomment>Where the new folder goes; %1 is the folder&apos;s place.</extracomment>
        <translation>作成する場所:  %1</translation>
    </message>
    <message>
        <source>Folder name</source>
        <extracomment>Placeholder of the new folder&apos;s name field.</extracomment>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>A name cannot contain path separators.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>名前にパスの区切り文字は使えません。</translation>
    </message>
    <message>
        <source>That name is taken by the filesystem.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>その名前はファイルシステムで予約されています。</translation>
    </message>
    <message>
        <source>Something with this name is already here.</source>
        <extracomment>Why a new folder&apos;s name cannot be used.</extracomment>
        <translation>この名前のものが既にここにあります。</translation>
    </message>
</context>
<context>
    <name>quon::NewTabControl</name>
    <message>
        <source>New tab of another kind</source>
        <extracomment>Tooltip of the chevron beside the new-tab button</extracomment>
        <translation>別の種類の新しいタブ</translation>
    </message>
    <message>
        <source>New %1 tab, like the last one (%2 opens one like the selected)</source>
        <extracomment>Tooltip of the new-tab button; %1 is a kind of tab (&quot;Files&quot;), %2 the new-tab key, possibly empty</extracomment>
        <translation>前回と同じ新しい%1タブ (%2 で選択中のタブと同じ種類を開きます)</translation>
    </message>
</context>
<context>
    <name>quon::NoRowsBanner</name>
    <message>
        <source>Clear Filter</source>
        <extracomment>Button of the SQL no-rows card: empty the filter and read the rows again</extracomment>
        <translation>フィルターを解除</translation>
    </message>
    <message>
        <source>No rows match the filter</source>
        <extracomment>Headline of the SQL card when the filter matched no row</extracomment>
        <translation>フィルターに一致する行はありません</translation>
    </message>
    <message>
        <source>The table is empty</source>
        <extracomment>Headline of the SQL card when the table has no rows</extracomment>
        <translation>テーブルは空です</translation>
    </message>
</context>
<context>
    <name>quon::OpenWithPane</name>
    <message>
        <source>New File Type</source>
        <extracomment>Sidebar title of an Open With rule that has no extension yet</extracomment>
        <translation>新しいファイルタイプ</translation>
    </message>
    <message>
        <source>Add a file type</source>
        <extracomment>Tooltip of the button that adds an Open With rule</extracomment>
        <translation>ファイルタイプを追加</translation>
    </message>
    <message>
        <source>Remove the selected file type</source>
        <extracomment>Tooltip of the button that removes the selected Open With rule</extracomment>
        <translation>選択したファイルタイプを削除</translation>
    </message>
    <message>
        <source>Always</source>
        <extracomment>Sidebar section of the Open With pane: what every text file gets</extracomment>
        <translation>常に</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Sidebar entry of the Open With pane: the text editors</extracomment>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>By extension</source>
        <extracomment>Sidebar section of the Open With pane: the rules by file extension</extracomment>
        <translation>拡張子ごと</translation>
    </message>
</context>
<context>
    <name>quon::OperationRow</name>
    <message>
        <source>Stop — what was half copied is removed</source>
        <extracomment>Tooltip of the stop button of a running copy or move.</extracomment>
        <translation>停止 — コピー途中のものは削除されます</translation>
    </message>
    <message>
        <source>Starting…</source>
        <extracomment>Current item of an operation before the engine names one.</extracomment>
        <translation>開始しています…</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Tooltip of the button that resumes a paused operation.</extracomment>
        <translation>続行</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Tooltip of the button that pauses a running operation.</extracomment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <extracomment>Status of an operation that was stopped and is winding down.</extracomment>
        <translation>停止しています…</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 files</source>
        <extracomment>Files done of the total; %1 and %2 are numbers with digit grouping.</extracomment>
        <translation>
            <numerusform>%2 個中 %1 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Files done while the total is not known yet.</extracomment>
        <translation>
            <numerusform>%1 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 bytes</source>
        <extracomment>Bytes done of the total; %1 and %2 are numbers with digit grouping.</extracomment>
        <translation>
            <numerusform>%2 バイト中 %1 バイト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>Bytes done while the total is not known yet.</extracomment>
        <translation>
            <numerusform>%1 バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status of a paused operation.</extracomment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>%1 bytes/s</source>
        <extracomment>Transfer rate; %1 is a number with digit grouping.</extracomment>
        <translation>%1 バイト/秒</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <extracomment>Time left of an operation that is about to end.</extracomment>
        <translation>残り数秒</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <extracomment>Time left in seconds.</extracomment>
        <translation>残り約 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <extracomment>Time left in minutes.</extracomment>
        <translation>残り約 %1 分</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <extracomment>Time left in hours and minutes.</extracomment>
        <translation>残り約 %1 時間 %2 分</translation>
    </message>
</context>
<context>
    <name>quon::OperationsWindow</name>
    <message>
        <source>Operations</source>
        <extracomment>Title of the window listing running copies and moves</extracomment>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>quon::OverwriteSheet</name>
    <message>
        <source>directory</source>
        <extracomment>Overwrite sheet: this side is a directory</extracomment>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>Size of one side of a name clash; %1 is the size with digit grouping.</extracomment>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>%1 bytes, same size</source>
        <extracomment>Size of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1 バイト、同じサイズ</translation>
    </message>
    <message>
        <source>%1 bytes, larger</source>
        <extracomment>Size of one side of a name clash, larger than the other side&apos;s.</extracomment>
        <translation>%1 バイト、大きい</translation>
    </message>
    <message>
        <source>%1 bytes, smaller</source>
        <extracomment>Size of one side of a name clash, smaller than the other side&apos;s.</extracomment>
        <translation>%1 バイト、小さい</translation>
    </message>
    <message>
        <source>%1, same time</source>
        <extracomment>Modification time of one side of a name clash, equal to the other side&apos;s.</extracomment>
        <translation>%1、同じ日時</translation>
    </message>
    <message>
        <source>%1, newer</source>
        <extracomment>Modification time of one side of a name clash, later than the other side&apos;s.</extracomment>
        <translation>%1、新しい</translation>
    </message>
    <message>
        <source>%1, older</source>
        <extracomment>Modification time of one side of a name clash, earlier than the other side&apos;s.</extracomment>
        <translation>%1、古い</translation>
    </message>
    <message>
        <source>Name conflict</source>
        <extracomment>Window title of the question about a name clash.</extracomment>
        <translation>名前の競合</translation>
    </message>
    <message>
        <source>Source</source>
        <extracomment>Overwrite sheet: the row of the item being copied or moved.</extracomment>
        <translation>転送元</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Overwrite sheet: the row of the item already in the way.</extracomment>
        <translation>転送先</translation>
    </message>
    <message>
        <source>A directory cannot take the place of a file.</source>
        <extracomment>Overwrite sheet: why a folder cannot replace a file.</extracomment>
        <translation>フォルダーはファイルを置き換えられません。</translation>
    </message>
    <message>
        <source>A file cannot take the place of a directory.</source>
        <extracomment>Overwrite sheet: why a file cannot replace a folder.</extracomment>
        <translation>ファイルはフォルダーを置き換えられません。</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Overwrite sheet button: leave this item out.</extracomment>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skip all</source>
        <extracomment>Overwrite sheet button: leave out this and every later clash.</extracomment>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>Overwrite this one?</source>
        <extracomment>Overwrite sheet: the question for this one item.</extracomment>
        <translation>これを上書きしますか?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <extracomment>Overwrite sheet button: replace the item in the way.</extracomment>
        <translation>上書き</translation>
    </message>
    <message>
        <source>And all the rest, without asking:</source>
        <extracomment>Overwrite sheet: introduces the rules for every later clash of the operation.</extracomment>
        <translation>残りすべてを確認せずに:</translation>
    </message>
    <message>
        <source>Overwrite all</source>
        <extracomment>Overwrite sheet button: replace this and every later clash.</extracomment>
        <translation>すべて上書き</translation>
    </message>
    <message>
        <source>Overwrite older</source>
        <extracomment>Overwrite sheet button: replace only older items, here and later.</extracomment>
        <translation>古いものを上書き</translation>
    </message>
    <message>
        <source>Only where the source is newer than the file in the way</source>
        <extracomment>Tooltip of the &quot;Overwrite older&quot; button.</extracomment>
        <translation>転送元のほうが既存のファイルより新しい場合のみ</translation>
    </message>
    <message>
        <source>If size differs</source>
        <extracomment>Overwrite sheet button: replace only items of another size, here and later.</extracomment>
        <translation>サイズが異なる場合</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Overwrite sheet button: stop the whole operation.</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Stop the whole operation here</source>
        <extracomment>Tooltip of the &quot;Abort&quot; button of the overwrite sheet.</extracomment>
        <translation>ここで操作全体を中止します</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <extracomment>Overwrite sheet heading; %1 is the name of the item in the way.</extracomment>
        <translation>%1 は既に存在します</translation>
    </message>
    <message>
        <source>%1 is in the way</source>
        <extracomment>Overwrite sheet heading when a file meets a folder; %1 is the name.</extracomment>
        <translation>%1 と競合しています</translation>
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
        <translation>ページ番号。入力して Return を押すとそのページへ移動します</translation>
    </message>
</context>
<context>
    <name>quon::PDFPresetDetail</name>
    <message>
        <source>Shown in Compress PDF ▸ on PDFs. Pictures are brought down to the resolution and saved as JPEG; text and drawings are kept. The copy is written beside the original; nothing is ever overwritten.</source>
        <extracomment>Explanation at the top of a PDF preset&apos;s editor</extracomment>
        <translation>PDF の「PDF を圧縮 ▸」に表示されます。画像はこの解像度に下げられ JPEG として保存されます。テキストと図形はそのまま保たれます。コピーは元のファイルの隣に書き出され、上書きされることはありません。</translation>
    </message>
    <message>
        <source>Keep those that need no resampling</source>
        <extracomment>Checkbox of a PDF preset: JPEG pictures at or below the resolution stay as they are</extracomment>
        <translation>再サンプリングが不要なものはそのまま残す</translation>
    </message>
    <message>
        <source>Convert to greyscale</source>
        <extracomment>Checkbox of a PDF preset</extracomment>
        <translation>グレースケールに変換</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Pictures above it are resampled to it; those below are left at theirs. 72 is soft on a high-resolution screen, 150 is Acrobat&apos;s standard.</source>
        <extracomment>Note under a PDF preset&apos;s resolution</extracomment>
        <translation>この値より高い解像度の画像はこの値に再サンプリングされ、低いものはそのまま残ります。72 は高解像度の画面ではぼやけます。150 は Acrobat の標準です。</translation>
    </message>
    <message>
        <source>Quality:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>品質:</translation>
    </message>
    <message>
        <source>JPEGs:</source>
        <extracomment>Row label of a PDF preset&apos;s editor: what happens to JPEG pictures</extracomment>
        <translation>JPEG:</translation>
    </message>
    <message>
        <source>They aren&apos;t compressed again: no further loss, a little less saved.</source>
        <extracomment>Note under a PDF preset&apos;s JPEG checkbox</extracomment>
        <translation>再圧縮されません: これ以上劣化しませんが、削減量は少し減ります。</translation>
    </message>
    <message>
        <source>Colour:</source>
        <extracomment>Row label of a PDF preset&apos;s editor</extracomment>
        <translation>色:</translation>
    </message>
</context>
<context>
    <name>quon::PDFToolControls</name>
    <message>
        <source>Zoom out</source>
        <extracomment>Preview tool bar: zooms the PDF out; the zoom input follows in parentheses</extracomment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <extracomment>Preview tool bar: zooms the PDF in; the zoom input follows in parentheses</extracomment>
        <translation>拡大</translation>
    </message>
    <message>
        <source>One whole page in the pane, page by page</source>
        <extracomment>Preview tool bar: the PDF fit that shows one whole page at a time.</extracomment>
        <translation>ペインにページ全体を 1 ページずつ表示</translation>
    </message>
    <message>
        <source>The page&apos;s width in the pane, pages scrolling on</source>
        <extracomment>Preview tool bar: the PDF fit that fills the pane&apos;s width.</extracomment>
        <translation>ペインの幅にページを合わせ、続けてスクロール</translation>
    </message>
    <message>
        <source>Previous page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s previous page.</extracomment>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next page</source>
        <extracomment>Preview tool bar: goes to the PDF&apos;s next page.</extracomment>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>Preview tool bar: after the PDF page field, the number of pages</extracomment>
        <translation>/ %1</translation>
    </message>
</context>
<context>
    <name>quon::PanelModel</name>
    <message>
        <source>Searching %1…</source>
        <extracomment>Busy banner of a running file search; %1 is the folder searched.</extracomment>
        <translation>%1 を検索しています…</translation>
    </message>
</context>
<context>
    <name>quon::PanelPreview</name>
    <message>
        <source>Only text and hex previews can be edited</source>
        <extracomment>Why the preview can&apos;t be edited: it shows no text.</extracomment>
        <translation>編集できるのはテキストと 16 進のプレビューだけです</translation>
    </message>
    <message>
        <source>Inside an archive the file is a copy and can&apos;t be edited</source>
        <extracomment>Why the preview of a file inside an archive can&apos;t be edited.</extracomment>
        <translation>アーカイブ内のファイルはコピーなので編集できません</translation>
    </message>
    <message>
        <source>Couldn&apos;t save &quot;%1&quot;: %2</source>
        <extracomment>Alert after a failed save of the preview&apos;s edit; %1 is the file&apos;s name, %2 why.</extracomment>
        <translation>&quot;%1&quot; を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t read &quot;%1&quot; again: %2</source>
        <extracomment>Alert after the edited file could not be read again; %1 is its name, %2 why.</extracomment>
        <translation>&quot;%1&quot; を再読み込みできませんでした: %2</translation>
    </message>
    <message>
        <source>Too large to preview from the host: </source>
        <extracomment>Panel error line for a remote file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>大きすぎてホストからプレビューできません: </translation>
    </message>
    <message>
        <source>Too large to preview: </source>
        <extracomment>Panel error line for a file over the preview&apos;s limit; the file&apos;s name follows.</extracomment>
        <translation>大きすぎてプレビューできません: </translation>
    </message>
</context>
<context>
    <name>quon::PathHeader</name>
    <message>
        <source>This panel works as root, through sudo</source>
        <extracomment>Hover text of the badge of a panel that works as the superuser.</extracomment>
        <translation>このパネルは sudo を使って root として動作しています</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Shown for a moment after the panel&apos;s path went to the clipboard.</extracomment>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Double-click to copy the path</source>
        <extracomment>Hover text of a panel&apos;s path bar.</extracomment>
        <translation>ダブルクリックでパスをコピー</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <extracomment>Path bar menu: shows the panel&apos;s folder in the desktop&apos;s file manager.</extracomment>
        <translation>ファイルマネージャーで表示</translation>
    </message>
</context>
<context>
    <name>quon::PermanentDeleteSheet</name>
    <message>
        <source>CANNOT BE UNDONE</source>
        <extracomment>Badge of the permanent-delete sheet.</extracomment>
        <translation>元に戻せません</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Last line of the permanent-delete sheet&apos;s list; %1 is the number of items not listed.</extracomment>
        <translation>ほか %1 個</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the permanent-delete sheet that deletes nothing.</extracomment>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>quon::PlaceChooser</name>
    <message>
        <source>Choose a File or Folder</source>
        <extracomment>Title of the dialog that picks a Quick Access place&apos;s file or folder.</extracomment>
        <translation>ファイルまたはフォルダーの選択</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button of the dialog that picks a Quick Access place.</extracomment>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>quon::PreferencesView</name>
    <message>
        <source>General</source>
        <extracomment>Settings pane</extracomment>
        <translation>一般</translation>
    </message>
    <message>
        <source>List Font</source>
        <extracomment>Settings pane</extracomment>
        <translation>リストのフォント</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>Settings pane</extracomment>
        <translation>色</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Settings pane</extracomment>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Settings pane</extracomment>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>Applications</source>
        <extracomment>Settings pane</extracomment>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Open With</source>
        <extracomment>Settings pane</extracomment>
        <translation>アプリケーションで開く</translation>
    </message>
    <message>
        <source>Image Conversion</source>
        <extracomment>Settings pane</extracomment>
        <translation>画像の変換</translation>
    </message>
    <message>
        <source>PDF Compression</source>
        <extracomment>Settings pane</extracomment>
        <translation>PDF の圧縮</translation>
    </message>
</context>
<context>
    <name>quon::PresetDetail</name>
    <message>
        <source>Name:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Name suffix:</source>
        <extracomment>Row label of a preset&apos;s editor</extracomment>
        <translation>名前の接尾辞:</translation>
    </message>
</context>
<context>
    <name>quon::PresetPane</name>
    <message>
        <source>Add a preset</source>
        <extracomment>Tooltip of the button that adds a preset</extracomment>
        <translation>プリセットを追加</translation>
    </message>
    <message>
        <source>Remove the selected preset</source>
        <extracomment>Tooltip of the button that removes the selected preset</extracomment>
        <translation>選択したプリセットを削除</translation>
    </message>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset up in the context menu</extracomment>
        <translation>メニューで上へ</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves the selected preset down in the context menu</extracomment>
        <translation>メニューで下へ</translation>
    </message>
    <message>
        <source>Presets — in menu order</source>
        <extracomment>Heading of a converter&apos;s list of presets</extracomment>
        <translation>プリセット — メニューの順</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button under a converter&apos;s presets that puts the built-in presets back in place of all</extracomment>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Add a preset with +.</source>
        <extracomment>What a converter&apos;s pane shows beside an empty preset list</extracomment>
        <translation>+ でプリセットを追加します。</translation>
    </message>
    <message>
        <source>Pick a preset on the left.</source>
        <extracomment>What a converter&apos;s pane shows while no preset is selected</extracomment>
        <translation>左でプリセットを選んでください。</translation>
    </message>
</context>
<context>
    <name>quon::PreviewDragHandle</name>
    <message>
        <source>Drag the file shown</source>
        <extracomment>Preview tool bar: the icon that drags the previewed file elsewhere</extracomment>
        <translation>表示中のファイルをドラッグ</translation>
    </message>
</context>
<context>
    <name>quon::PreviewEditor</name>
    <message>
        <source>Files over %1 can&apos;t be edited in the preview.</source>
        <extracomment>Why a file can&apos;t be edited in the preview; %1 is the largest size, like &quot;32.0 MB&quot;.</extracomment>
        <translation>%1 を超えるファイルはプレビューで編集できません。</translation>
    </message>
    <message>
        <source>Some of the text can&apos;t be written as %1, the file&apos;s encoding.</source>
        <extracomment>Why an edit can&apos;t be saved; %1 is the file&apos;s encoding, &quot;UTF-8&quot; or &quot;Latin-1&quot;.</extracomment>
        <translation>テキストの一部をファイルのエンコーディング %1 で書き込めません。</translation>
    </message>
    <message>
        <source>A line of more than %1 characters can&apos;t be edited as text here; HEX can edit it.</source>
        <extracomment>Why a file can&apos;t be edited as text; %1 is the longest line allowed, in characters.</extracomment>
        <translation>%1 文字を超える行はここではテキストとして編集できません。HEX で編集できます。</translation>
    </message>
    <message>
        <source>The file no longer reads as UTF-8; HEX can edit it.</source>
        <extracomment>Why an edited file can&apos;t be read again as text.</extracomment>
        <translation>ファイルは UTF-8 として読めなくなりました。HEX で編集できます。</translation>
    </message>
    <message>
        <source>Only a regular file can be edited in the preview.</source>
        <extracomment>Why an item can&apos;t be edited in the preview: it is a folder, a device or a pipe.</extracomment>
        <translation>プレビューで編集できるのは通常のファイルだけです。</translation>
    </message>
</context>
<context>
    <name>quon::PreviewSearch</name>
    <message>
        <source>No results</source>
        <extracomment>Find bar of the preview</extracomment>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>%1 match</source>
        <extracomment>Find bar: number of matches. %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 件一致</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <extracomment>Find bar: number of matches, more than one; %1 is the number, with &quot;+&quot; after it when there are more.</extracomment>
        <translation>%1 件一致</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find bar: the match shown of all of them. %1 is its place, %2 the number of matches.</extracomment>
        <translation>%2 件中 %1 件目</translation>
    </message>
</context>
<context>
    <name>quon::PreviewSearchBar</name>
    <message>
        <source>Match case</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>単語単位</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <extracomment>Tooltip of the find bar&apos;s switch</extracomment>
        <translation>正規表現</translation>
    </message>
    <message>
        <source>Previous match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>前の一致 (%1)</translation>
    </message>
    <message>
        <source>Next match (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its keys</extracomment>
        <translation>次の一致 (%1)</translation>
    </message>
    <message>
        <source>Close the find bar (%1)</source>
        <extracomment>Tooltip of the find bar&apos;s button; %1 names its key</extracomment>
        <translation>検索バーを閉じる (%1)</translation>
    </message>
</context>
<context>
    <name>quon::PreviewToolGroup</name>
    <message>
        <source>Back to the normal view</source>
        <extracomment>Preview tool bar: the hex switch while the hex view shows</extracomment>
        <translation>通常の表示に戻す</translation>
    </message>
    <message>
        <source>Show the bytes as a hex dump</source>
        <extracomment>Preview tool bar: the hex switch while the normal view shows</extracomment>
        <translation>バイト列を 16 進ダンプで表示</translation>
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
        <translation>保存中…</translation>
    </message>
    <message>
        <source>● edited</source>
        <extracomment>Preview tool bar: the edit has unsaved changes</extracomment>
        <translation>● 編集済み</translation>
    </message>
    <message>
        <source>editing</source>
        <extracomment>Preview tool bar: the file is open for editing, nothing changed
----------
Preview tool bar: the SQLite file&apos;s cells can be edited</extracomment>
        <translation>編集中</translation>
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
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>page</source>
        <extracomment>Preview tool bar: an HTML file shown as a web page</extracomment>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Back under the list</source>
        <extracomment>Preview tool bar: the button that puts the preview back under the file list.</extracomment>
        <translation>リストの下に戻す</translation>
    </message>
    <message>
        <source>Over the whole window, on this file</source>
        <extracomment>Preview tool bar: the button that shows the preview over the whole window.</extracomment>
        <translation>このファイルをウィンドウ全体に表示</translation>
    </message>
    <message>
        <source>In the other panel, following this one&apos;s cursor</source>
        <extracomment>Preview tool bar: the button that shows the preview in the other panel.</extracomment>
        <translation>反対側のパネルに表示し、こちらのカーソルに追従</translation>
    </message>
    <message>
        <source>Close the preview</source>
        <extracomment>Preview tool bar: the close button; the key follows in parentheses</extracomment>
        <translation>プレビューを閉じる</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryButton</name>
    <message>
        <source>History</source>
        <extracomment>Button of the SQL workspace that opens the query history.</extracomment>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Every query sent: filters, edits and the SQL editor&apos;s</source>
        <extracomment>Tooltip of the SQL workspace&apos;s History button.</extracomment>
        <translation>送信したすべてのクエリ: フィルター、編集、SQL エディターのもの</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryDelegate</name>
    <message>
        <source>Copy this query</source>
        <extracomment>Tooltip of the button on a query history row.</extracomment>
        <translation>このクエリをコピー</translation>
    </message>
</context>
<context>
    <name>quon::QueryHistoryPopup</name>
    <message>
        <source>Catalog</source>
        <extracomment>Checkbox of the query history that also lists the navigator&apos;s reads of the schema.</extracomment>
        <translation>カタログ</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Button of the query history that forgets every entry.</extracomment>
        <translation>消去</translation>
    </message>
    <message>
        <source>Copy All</source>
        <extracomment>Button of the query history that copies the listed statements as one script.</extracomment>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>Query History</source>
        <extracomment>Title of the popup that lists every statement sent to a database.</extracomment>
        <translation>クエリ履歴</translation>
    </message>
    <message>
        <source>Search</source>
        <extracomment>Placeholder of the query history&apos;s search field.</extracomment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Also list what the navigator reads: databases, tables, columns</source>
        <extracomment>Tooltip of the query history&apos;s Catalog checkbox.</extracomment>
        <translation>ナビゲーターが読み込むものも表示: データベース、テーブル、列</translation>
    </message>
    <message>
        <source>The listed queries, oldest first, each ending in ;</source>
        <extracomment>Tooltip of the query history&apos;s Copy All button.</extracomment>
        <translation>表示中のクエリ（古い順、それぞれ ; で終わる）</translation>
    </message>
    <message>
        <source>No queries yet.</source>
        <extracomment>Shown in the query history while it holds nothing.</extracomment>
        <translation>まだクエリはありません。</translation>
    </message>
    <message>
        <source>Nothing matches.</source>
        <extracomment>Shown in the query history when the search or the Catalog switch hides every entry.</extracomment>
        <translation>一致するものはありません。</translation>
    </message>
    <message>
        <source>1 query</source>
        <extracomment>Count of the entries the query history lists, for one.</extracomment>
        <translation>1 件のクエリ</translation>
    </message>
    <message>
        <source>%1 queries</source>
        <extracomment>Count of the entries the query history lists; %1 is a plain number, 0 too.</extracomment>
        <translation>%1 件のクエリ</translation>
    </message>
    <message>
        <source>Copy Query</source>
        <extracomment>Command of a query history row&apos;s menu.</extracomment>
        <translation>クエリをコピー</translation>
    </message>
</context>
<context>
    <name>quon::QuickAccessPlaces</name>
    <message>
        <source>Add Quick Access…</source>
        <extracomment>Path bar menu item: adds the folder the panel shows to the Quick Access places.</extracomment>
        <translation>クイックアクセスに追加…</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the path bar&apos;s submenu of the user&apos;s favourite places.</extracomment>
        <translation>クイックアクセス</translation>
    </message>
</context>
<context>
    <name>quon::QuickAccessSheet</name>
    <message>
        <source>Move up</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place up.</extracomment>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that moves the selected place down.</extracomment>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that removes the selected place.</extracomment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add a place</source>
        <extracomment>Tooltip of the Quick Access sheet&apos;s button that adds an empty place.</extracomment>
        <translation>場所を追加</translation>
    </message>
    <message>
        <source>A path can&apos;t be read.</source>
        <extracomment>Shown while a place&apos;s path is not one the program can go to.</extracomment>
        <translation>パスを読み取れません。</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The Quick Access sheet&apos;s button that stores the list.</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <extracomment>Title of the sheet that edits the favourite places.</extracomment>
        <translation>クイックアクセス</translation>
    </message>
    <message>
        <source>Folders and files to go to from the path bar&apos;s right click and from the list&apos;s empty space; a file opens its folder with the cursor on it. A path is local (~ allowed) or an sftp:// URL.</source>
        <extracomment>The explanation at the top of the Quick Access sheet.</extracomment>
        <translation>パスバーの右クリックやリストの空いている所から移動できるフォルダーとファイルです。ファイルの場合は、そのフォルダーを開いてファイルにカーソルを置きます。パスはローカル（~ 使用可）または sftp:// URL です。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The Quick Access sheet&apos;s button that closes it without storing anything.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Placeholder of a Quick Access place&apos;s name field.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Path</source>
        <extracomment>Placeholder of a Quick Access place&apos;s path field.</extracomment>
        <translation>パス</translation>
    </message>
    <message>
        <source>Choose…</source>
        <extracomment>The button of a Quick Access place that picks its file or folder.</extracomment>
        <translation>選択…</translation>
    </message>
</context>
<context>
    <name>quon::QuonTerminalView</name>
    <message>
        <source>Copy</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>quon::RarRequests</name>
    <message>
        <source>rar was not found. Install RARLAB&apos;s rar command-line tool, or, with Quondeck closed, set its path as “rarBinary” in %1.</source>
        <extracomment>%1 is the preferences file; “rarBinary” is the name of the setting in it and stays as it is.</extracomment>
        <translation>rar が見つかりませんでした。RARLAB の rar コマンドラインツールをインストールするか、Quondeck を閉じた状態で %1 の “rarBinary” にパスを設定してください。</translation>
    </message>
    <message>
        <source>Compressing to %1</source>
        <extracomment>Operation title; %1 is the new archive&apos;s name.</extracomment>
        <translation>%1 に圧縮しています</translation>
    </message>
</context>
<context>
    <name>quon::RarSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the RAR sheet that picks the archive&apos;s folder in a dialog.</extracomment>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Solid archive</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>ソリッドアーカイブ</translation>
    </message>
    <message>
        <source>Add recovery record</source>
        <extracomment>Check box of the RAR sheet</extracomment>
        <translation>リカバリレコードを追加</translation>
    </message>
    <message>
        <source>Compress</source>
        <extracomment>Button of the RAR sheet that makes the archive.</extracomment>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Add to RAR Archive</source>
        <extracomment>Title of the sheet that makes a RAR archive.</extracomment>
        <translation>RAR アーカイブに追加</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Label of the archive name field</extracomment>
        <translation>名前:</translation>
    </message>
    <message>
        <source>In:</source>
        <extracomment>Label of the RAR archive&apos;s folder field</extracomment>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <extracomment>Label of the RAR compression level menu</extracomment>
        <translation>圧縮率:</translation>
    </message>
    <message>
        <source>One compressed stream for all the files: smaller, slower to update or to extract one file from (-s)</source>
        <extracomment>Help text of the solid archive check box</extracomment>
        <translation>すべてのファイルを 1 つの圧縮ストリームにします: サイズは小さくなりますが、更新や 1 ファイルだけの展開は遅くなります (-s)</translation>
    </message>
    <message>
        <source>Redundancy rar can repair a damaged archive from (-rr)</source>
        <extracomment>Help text of the recovery record check box</extracomment>
        <translation>rar が破損したアーカイブを修復するための冗長データ (-rr)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the RAR sheet that closes it without making an archive.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Title of the dialog that picks a RAR archive&apos;s folder.</extracomment>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>quon::RemotePlaces</name>
    <message>
        <source>Connecting to %1…</source>
        <extracomment>Busy banner of a panel while it logs in; %1 is the host, such as ann@example.org:2222.</extracomment>
        <translation>%1 に接続しています…</translation>
    </message>
    <message>
        <source>Not a directory on %1: %2</source>
        <extracomment>Failure alert of a connect; %1 is the host, %2 the path that is no folder there.</extracomment>
        <translation>%1 上のフォルダーではありません: %2</translation>
    </message>
    <message>
        <source>An archive is not a directory a terminal can open.</source>
        <extracomment>Failure alert when a terminal is asked for inside an archive.</extracomment>
        <translation>アーカイブはターミナルで開けるフォルダーではありません。</translation>
    </message>
    <message>
        <source>Could not start %1.</source>
        <extracomment>Failure alert; %1 is the terminal application that did not start.</extracomment>
        <translation>%1 を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>quon::ResultGrid</name>
    <message>
        <source>Copy Value</source>
        <extracomment>Context menu of a SQL result cell: puts the cell&apos;s value on the clipboard.</extracomment>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Copy Rows as TSV</source>
        <extracomment>Context menu of SQL result rows: the column names and the selected rows as tab-separated text.</extracomment>
        <translation>行を TSV としてコピー</translation>
    </message>
    <message>
        <source>Set NULL</source>
        <extracomment>Context menu of an editable SQL result cell: stores NULL in it on the server.</extracomment>
        <translation>NULL に設定</translation>
    </message>
    <message>
        <source>Delete Row…</source>
        <extracomment>Context menu of one selected SQL result row: deletes it on the server, after a question.</extracomment>
        <translation>行を削除…</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Rows…</source>
        <extracomment>Context menu of selected SQL result rows; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>%n 行を削除…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete this row?</source>
        <extracomment>Question before deleting one SQL result row on the server.</extracomment>
        <translation>この行を削除しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n rows?</source>
        <extracomment>Question before deleting SQL result rows on the server; %n is the number of rows.</extracomment>
        <translation>
            <numerusform>%n 行を削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>DELETE on the server, by primary key. There is no undo.</source>
        <extracomment>Detail of the question before deleting SQL result rows.</extracomment>
        <translation>サーバー上で主キーにより DELETE を実行します。元に戻すことはできません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Button that deletes SQL result rows on the server.</extracomment>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>quon::RootToggle</name>
    <message>
        <source>Leave root mode (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>root モードを終了 (%1)</translation>
    </message>
    <message>
        <source>Root mode: work as root in the active panel (%1)</source>
        <extracomment>Tooltip of the root button; %1 is its key, possibly empty</extracomment>
        <translation>root モード: アクティブなパネルで root として作業 (%1)</translation>
    </message>
</context>
<context>
    <name>quon::RowControls</name>
    <message>
        <source>Earlier in the menu</source>
        <extracomment>Tooltip of the button that moves a row up in an ordered list</extracomment>
        <translation>メニューで上へ</translation>
    </message>
    <message>
        <source>Later in the menu</source>
        <extracomment>Tooltip of the button that moves a row down in an ordered list</extracomment>
        <translation>メニューで下へ</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Tooltip of the button that removes a row from a list</extracomment>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>quon::RuleDetail</name>
    <message>
        <source>File Type</source>
        <extracomment>Heading of the editor of an Open With rule</extracomment>
        <translation>ファイルタイプ</translation>
    </message>
    <message>
        <source>Files with one of these extensions get Open With ▸ in their menu: the default app first, then the apps listed here.</source>
        <extracomment>Explanation under the heading of the editor of an Open With rule</extracomment>
        <translation>これらの拡張子のファイルのメニューに「アプリケーションで開く ▸」が表示されます: 既定のアプリが最初で、その後にここに並べたアプリが続きます。</translation>
    </message>
    <message>
        <source>Extensions</source>
        <extracomment>Heading of a rule&apos;s extensions</extracomment>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>e.g. jpg, jpeg</source>
        <extracomment>Placeholder of a rule&apos;s extensions</extracomment>
        <translation>例: jpg, jpeg</translation>
    </message>
    <message>
        <source>Apps</source>
        <extracomment>Heading of a rule&apos;s applications</extracomment>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>No apps yet — add one below.</source>
        <extracomment>What a rule&apos;s list of applications shows while it has none</extracomment>
        <translation>まだアプリはありません — 下で追加してください。</translation>
    </message>
    <message>
        <source>Add App</source>
        <extracomment>Menu button that adds an application to a rule</extracomment>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>Type at least one extension: until then this file type matches nothing.</source>
        <extracomment>Warning under the extensions of a rule that has none</extracomment>
        <translation>拡張子を 1 つ以上入力してください: それまでこのファイルタイプはどのファイルにも一致しません。</translation>
    </message>
    <message>
        <source>Separated by commas or spaces; the dot and capitals don&apos;t matter.</source>
        <extracomment>Hint under the extensions of a rule</extracomment>
        <translation>カンマまたはスペースで区切ります。ドットや大文字・小文字は区別しません。</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>Under an application of a rule whose desktop file is gone; %1 is its path</extracomment>
        <translation>見つかりません: %1</translation>
    </message>
    <message>
        <source>Apps that open .%1</source>
        <extracomment>Section of the Add App menu; %1 is the rule&apos;s first extension</extracomment>
        <translation>.%1 を開くアプリ</translation>
    </message>
    <message>
        <source>Choose Another App…</source>
        <extracomment>Last entry of the Add App menu: opens the application chooser</extracomment>
        <translation>ほかのアプリを選択…</translation>
    </message>
</context>
<context>
    <name>quon::SQLContentView</name>
    <message>
        <source>Read the page again</source>
        <extracomment>Help of the SQL content tab&apos;s reload button</extracomment>
        <translation>ページを再読み込み</translation>
    </message>
    <message>
        <source>Reading…</source>
        <extracomment>Help of the SQL content tab&apos;s spinner while a page is read</extracomment>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>Page cut short to save memory</source>
        <extracomment>Pager note of the SQL content tab: the driver kept fewer rows than a page to bound memory</extracomment>
        <translation>メモリを節約するためページを途中で切りました</translation>
    </message>
    <message>
        <source>Put the cursor on a table to see its rows — or write SQL in the SQL tab.</source>
        <extracomment>The SQL content tab on a connection or database without a table</extracomment>
        <translation>テーブルにカーソルを置くと行が表示されます — または SQL タブで SQL を書いてください。</translation>
    </message>
    <message>
        <source>Open a connection on the left.</source>
        <extracomment>The SQL content tab without a connection</extracomment>
        <translation>左で接続を開いてください。</translation>
    </message>
</context>
<context>
    <name>quon::SQLModel</name>
    <message>
        <source>Connections</source>
        <extracomment>Root of the SQL navigator&apos;s path bar</extracomment>
        <translation>接続</translation>
    </message>
    <message>
        <source>1 connection</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 個の接続</translation>
    </message>
    <message>
        <source>%1 connections</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 個の接続</translation>
    </message>
    <message>
        <source>1 database</source>
        <extracomment>SQL navigator status line</extracomment>
        <translation>1 個のデータベース</translation>
    </message>
    <message>
        <source>%1 databases</source>
        <extracomment>SQL navigator status line; %1 is a number above 1.</extracomment>
        <translation>%1 個のデータベース</translation>
    </message>
    <message>
        <source>Connecting to %1 (%2)…</source>
        <extracomment>SQL navigator busy line: profile name, then its summary</extracomment>
        <translation>%1 (%2) に接続しています…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>SQL navigator busy line: a database&apos;s name</extracomment>
        <translation>%1 を読み込んでいます…</translation>
    </message>
    <message>
        <source>Reading the databases on %1…</source>
        <extracomment>SQL navigator busy line: a connection&apos;s name</extracomment>
        <translation>%1 のデータベースを読み込んでいます…</translation>
    </message>
    <message>
        <source>Opened.</source>
        <extracomment>Connection sheet: the SQLite file opened</extracomment>
        <translation>開きました。</translation>
    </message>
    <message>
        <source>Connected: %1 database(s) visible.</source>
        <extracomment>Connection sheet: the test reached the server</extracomment>
        <translation>接続しました: %1 個のデータベースが見えます。</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>行数</translation>
    </message>
    <message>
        <source>Info</source>
        <extracomment>Column header in the SQL navigator, over the databases&apos; details</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column header in the SQL navigator</extracomment>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>connected</source>
        <extracomment>SQL navigator: a connection that is open</extracomment>
        <translation>接続中</translation>
    </message>
    <message>
        <source>%1 tables</source>
        <extracomment>SQL navigator: the number of tables of a database</extracomment>
        <translation>%1 個のテーブル</translation>
    </message>
    <message>
        <source>database</source>
        <extracomment>SQL navigator: the type of a database line</extracomment>
        <translation>データベース</translation>
    </message>
    <message>
        <source>view</source>
        <extracomment>SQL navigator: the type of a view</extracomment>
        <translation>ビュー</translation>
    </message>
    <message>
        <source>table</source>
        <extracomment>SQL navigator: the type of a table</extracomment>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>1 table</source>
        <extracomment>SQL navigator status line, its tables part</extracomment>
        <translation>1 個のテーブル</translation>
    </message>
    <message>
        <source>1 view</source>
        <extracomment>SQL navigator status line, its views part</extracomment>
        <translation>1 個のビュー</translation>
    </message>
    <message>
        <source>%1 views</source>
        <extracomment>SQL navigator status line, its views part; %1 is a number above 1.</extracomment>
        <translation>%1 個のビュー</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>SQL navigator status line: %1 the tables part (&quot;2 tables&quot;), %2 the views part (&quot;1 view&quot;)</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>The keyring is locked, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save met a locked keyring whose unlock was refused</extracomment>
        <translation>キーリングがロックされているため、パスワードを保存できませんでした。何も保存されていません。</translation>
    </message>
    <message>
        <source>No keyring answered on this computer, so the password could not be kept. Nothing was saved.</source>
        <extracomment>Connection sheet: Save found no keyring (Secret Service) on this computer</extracomment>
        <translation>このコンピューターで応答するキーリングがないため、パスワードを保存できませんでした。何も保存されていません。</translation>
    </message>
</context>
<context>
    <name>quon::SQLNavigatorView</name>
    <message>
        <source>No connections yet</source>
        <extracomment>The SQL navigator with no saved connections</extracomment>
        <translation>まだ接続はありません</translation>
    </message>
</context>
<context>
    <name>quon::SQLWorkspace</name>
    <message>
        <source>No connection</source>
        <extracomment>Title of the SQL workspace while the navigator stands on no connection</extracomment>
        <translation>接続なし</translation>
    </message>
    <message>
        <source>%1–%2 of %3</source>
        <extracomment>SQL content pager: the rows on show out of the table&apos;s count</extracomment>
        <translation>%3 行中 %1–%2</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <extracomment>Busy banner of the SQL content tab while it reads a page of the table</extracomment>
        <translation>%1 を読み込んでいます…</translation>
    </message>
    <message>
        <source>Filtering %1: WHERE %2</source>
        <extracomment>Busy banner of the SQL content tab while it reads the rows that match the filter</extracomment>
        <translation>%1 を絞り込んでいます: WHERE %2</translation>
    </message>
</context>
<context>
    <name>quon::SQLWorkspaceView</name>
    <message>
        <source>Content</source>
        <extracomment>SQL workspace tab: the table&apos;s rows</extracomment>
        <translation>内容</translation>
    </message>
    <message>
        <source>The table&apos;s rows, a page at a time</source>
        <extracomment>Help of the SQL workspace&apos;s Content tab</extracomment>
        <translation>テーブルの行を 1 ページずつ表示</translation>
    </message>
</context>
<context>
    <name>quon::SQLitePreview</name>
    <message>
        <source>The cell could not be written</source>
        <extracomment>Alert after a database cell&apos;s edit failed; SQLite&apos;s reason follows.</extracomment>
        <translation>セルに書き込めませんでした</translation>
    </message>
    <message>
        <source>Copy Value</source>
        <extracomment>Context menu of a database cell: puts the cell&apos;s value on the clipboard.</extracomment>
        <translation>値をコピー</translation>
    </message>
    <message>
        <source>Set to NULL</source>
        <extracomment>Context menu of a database cell in edit mode: stores NULL in the cell.</extracomment>
        <translation>NULL に設定</translation>
    </message>
</context>
<context>
    <name>quon::SQLiteTablesModel</name>
    <message>
        <source>%1 (view)</source>
        <extracomment>A view&apos;s entry in a database&apos;s list of tables; %1 is its name.</extracomment>
        <translation>%1 (ビュー)</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Title of the names&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Rows</source>
        <extracomment>Title of the row counts&apos; column in a database&apos;s list of tables.</extracomment>
        <translation>行数</translation>
    </message>
</context>
<context>
    <name>quon::SearchField</name>
    <message>
        <source>Find</source>
        <extracomment>Placeholder of the preview&apos;s find field</extracomment>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>quon::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings window</extracomment>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>quon::StatusLine</name>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>Status line: the number of files in the listing.</extracomment>
        <translation>
            <numerusform>%1 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs</source>
        <extracomment>Status line: the number of folders in the listing.</extracomment>
        <translation>
            <numerusform>%1 個のフォルダー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>Status line: the bytes of the listing&apos;s files.</extracomment>
        <translation>
            <numerusform>%1 バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3%4</source>
        <extracomment>Status line: counts of the listing; files, folders, bytes, then a short size like &quot; (1.2 MB)&quot; or empty.</extracomment>
        <translation>%1、%2、%3%4</translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1  (%2 bytes%3)</source>
        <extracomment>Status line: what is selected; %1 the count, %2 the bytes, %3 &quot;, &quot; and a short size, or empty.</extracomment>
        <translation>
            <numerusform>選択: %1  (%2 バイト%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs not sized</source>
        <extracomment>Status line: folders among the selection whose size is not known.</extracomment>
        <translation>
            <numerusform>サイズ未計算のフォルダー %1 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1  (%2 bytes%3 + %4)</source>
        <extracomment>Status line: what is selected; %1 the count, %2 the bytes, %3 &quot;, &quot; and a short size or empty, %4 the folders without a size.</extracomment>
        <translation>
            <numerusform>選択: %1  (%2 バイト%3 + %4)</numerusform>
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
        <translation>アーカイブのコピー、読み取り専用</translation>
    </message>
    <message>
        <source>archive: copy out or delete</source>
        <extracomment>Status line of a panel inside an archive, whose entries can be copied out or deleted but not added.</extracomment>
        <translation>アーカイブ: コピーして取り出すか削除</translation>
    </message>
    <message numerus="yes">
        <source>Free: %1 bytes%2</source>
        <extracomment>Status line: free space of the volume; %1 the bytes, %2 a short size like &quot; (1.2 GB)&quot; or empty.</extracomment>
        <translation>
            <numerusform>空き: %1 バイト%2</numerusform>
        </translation>
    </message>
    <message>
        <source>Free: %1</source>
        <extracomment>Status line: free space of the volume where the exact bytes do not fit; %1 a short size like &quot;54.0 GB&quot;.</extracomment>
        <translation>空き: %1</translation>
    </message>
</context>
<context>
    <name>quon::TabButton</name>
    <message>
        <source>This tab is waiting for an answer</source>
        <extracomment>Tooltip of the orange dot on a tab</extracomment>
        <translation>このタブは応答を待っています</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <extracomment>Tooltip of a tab&apos;s close mark
----------
Context menu item of a tab</extracomment>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Close Other Tabs</source>
        <extracomment>Context menu item of a tab</extracomment>
        <translation>ほかのタブを閉じる</translation>
    </message>
</context>
<context>
    <name>quon::TabDiff</name>
    <message>
        <source>Nothing to diff in %1.</source>
        <extracomment>A comparison refused: %1 is a place that shows nothing to compare.</extracomment>
        <translation>%1 には比較するものがありません。</translation>
    </message>
</context>
<context>
    <name>quon::TabGit</name>
    <message>
        <source>The panel has left the repository; nothing was committed.</source>
        <extracomment>The commit sheet was answered after its panel went to another folder.</extracomment>
        <translation>パネルがリポジトリから離れました。何もコミットされていません。</translation>
    </message>
    <message>
        <source>Pull, commit and push are off until you trust this repository</source>
        <extracomment>A commit refused because the repository is not trusted (any more).</extracomment>
        <translation>このリポジトリを信頼するまで、プル、コミット、プッシュは無効です</translation>
    </message>
</context>
<context>
    <name>quon::TabStrip</name>
    <message>
        <source>More tabs</source>
        <extracomment>Tooltip of the chevron that lists the tabs the strip has no room for</extracomment>
        <translation>その他のタブ</translation>
    </message>
</context>
<context>
    <name>quon::TabsModel</name>
    <message>
        <source>%1 is running in it.</source>
        <extracomment>What closing a terminal tab would end; %1 is the running program&apos;s name.</extracomment>
        <translation>%1 が実行中です。</translation>
    </message>
    <message>
        <source>Close the tab “%1”?</source>
        <extracomment>Title of the question before closing a tab in which work runs; %1 is the tab&apos;s title.</extracomment>
        <translation>タブ「%1」を閉じますか?</translation>
    </message>
    <message>
        <source>%1 Closing the tab ends it.</source>
        <extracomment>Message of that question; %1 says what runs.</extracomment>
        <translation>%1 タブを閉じると終了します。</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>One line of the question before closing the other tabs: a tab&apos;s title and what runs in it.</extracomment>
        <translation>「%1」: %2</translation>
    </message>
    <message>
        <source>Close the other tab?</source>
        <extracomment>Title of the question before closing the one other tab while work runs in it.</extracomment>
        <translation>もう 1 つのタブを閉じますか?</translation>
    </message>
    <message>
        <source>Close the %1 other tabs?</source>
        <extracomment>Title of the question before closing the other tabs; %1 is their number.</extracomment>
        <translation>ほかの %1 個のタブを閉じますか?</translation>
    </message>
    <message>
        <source>Closing the tabs ends it.</source>
        <extracomment>Last line of the question before closing the other tabs.</extracomment>
        <translation>タブを閉じると終了します。</translation>
    </message>
    <message>
        <source>%1 is running in the terminal tab “%2”.</source>
        <extracomment>Why the program cannot quit yet; %1 is a program, %2 the title of its terminal tab.</extracomment>
        <translation>ターミナルタブ「%2」で %1 が実行中です。</translation>
    </message>
    <message>
        <source>Terminal</source>
        <extracomment>The title of a terminal tab that has no pane.</extracomment>
        <translation>ターミナル</translation>
    </message>
    <message>
        <source>A copy, move or delete is still running.</source>
        <extracomment>Why the program cannot quit yet.</extracomment>
        <translation>コピー、移動、または削除がまだ実行中です。</translation>
    </message>
    <message>
        <source>%1 copies, moves or deletes are still running.</source>
        <extracomment>Why the program cannot quit yet; %1 is a number above one.</extracomment>
        <translation>%1 件のコピー、移動、または削除がまだ実行中です。</translation>
    </message>
    <message>
        <source>Quondeck can&apos;t close yet</source>
        <extracomment>Title of the alert that lists what keeps the program from quitting.</extracomment>
        <translation>Quondeck はまだ終了できません</translation>
    </message>
    <message>
        <source>New tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>新しいタブ</translation>
    </message>
    <message>
        <source>Open a tab of this kind on the same places as this one</source>
        <extracomment>Detail of the palette&apos;s &quot;New tab&quot; command.</extracomment>
        <translation>このタブと同じ場所で同じ種類のタブを開きます</translation>
    </message>
    <message>
        <source>Go to a Files tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>ファイルタブへ移動</translation>
    </message>
    <message>
        <source>The next Files tab, or a new one when there is none</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Files tab&quot; command.</extracomment>
        <translation>次のファイルタブ、なければ新しいタブ</translation>
    </message>
    <message>
        <source>Go to a Terminal tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>ターミナルタブへ移動</translation>
    </message>
    <message>
        <source>The next Terminal tab, or a new one where this tab is</source>
        <extracomment>Detail of the palette&apos;s &quot;Go to a Terminal tab&quot; command.</extracomment>
        <translation>次のターミナルタブ、なければこのタブの場所で新しいタブ</translation>
    </message>
    <message>
        <source>Close tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>タブを閉じる</translation>
    </message>
    <message>
        <source>Close this tab; the last one closes the window</source>
        <extracomment>Detail of the palette&apos;s &quot;Close tab&quot; command.</extracomment>
        <translation>このタブを閉じます。最後のタブを閉じるとウィンドウも閉じます</translation>
    </message>
    <message>
        <source>Next tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>次のタブ</translation>
    </message>
    <message>
        <source>Go to the tab on the right</source>
        <extracomment>Detail of the palette&apos;s &quot;Next tab&quot; command.</extracomment>
        <translation>右のタブへ移動します</translation>
    </message>
    <message>
        <source>Previous tab</source>
        <extracomment>A tab command of the palette and its one-line detail.</extracomment>
        <translation>前のタブ</translation>
    </message>
    <message>
        <source>Go to the tab on the left</source>
        <extracomment>Detail of the palette&apos;s &quot;Previous tab&quot; command.</extracomment>
        <translation>左のタブへ移動します</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended; %1 is its exit code, %2 the key that closes the tab.</extracomment>
        <translation>プロセスはコード %1 で終了しました — %2 でタブを閉じます</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the tab</source>
        <extracomment>Written into a terminal tab whose program ended without an exit code; %1 is the key that closes the tab.</extracomment>
        <translation>プロセスは終了しました — %1 でタブを閉じます</translation>
    </message>
</context>
<context>
    <name>quon::TerminalPanes</name>
    <message>
        <source>Close the pane “%1”?</source>
        <extracomment>Title of the question before closing a terminal pane in which a program runs; %1 is the pane&apos;s title.</extracomment>
        <translation>ペイン「%1」を閉じますか?</translation>
    </message>
    <message>
        <source>%1 is running in it. Closing the pane ends it.</source>
        <extracomment>Message of that question; %1 is the running program&apos;s name.</extracomment>
        <translation>%1 が実行中です。ペインを閉じると終了します。</translation>
    </message>
    <message>
        <source>Process exited with code %1 — %2 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended; %1 is its exit code, %2 the key that closes the pane.</extracomment>
        <translation>プロセスはコード %1 で終了しました — %2 でペインを閉じます</translation>
    </message>
    <message>
        <source>Process ended — %1 closes the pane</source>
        <extracomment>Written into a terminal pane whose program ended without an exit code; %1 is the key that closes the pane.</extracomment>
        <translation>プロセスは終了しました — %1 でペインを閉じます</translation>
    </message>
    <message>
        <source>Split Left and Right</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>左右に分割</translation>
    </message>
    <message>
        <source>Split Top and Bottom</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>上下に分割</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <extracomment>Context menu item of a terminal pane</extracomment>
        <translation>ペインを閉じる</translation>
    </message>
</context>
<context>
    <name>quon::TextEditorsDetail</name>
    <message>
        <source>Add App…</source>
        <extracomment>Button that adds an application to the text editors</extracomment>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>Add Terminal Command</source>
        <extracomment>Button that adds a terminal command to the text editors</extracomment>
        <translation>ターミナルコマンドを追加</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the program&apos;s own list of text editors</extracomment>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Text Files</source>
        <extracomment>Heading of the editor of the text editors</extracomment>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>Every text file gets these editors in Open With ▸, after the default app and any apps its extension adds. Which files count as text is set in the Text Files tab.</source>
        <extracomment>Explanation under the heading of the editor of the text editors</extracomment>
        <translation>すべてのテキストファイルの「アプリケーションで開く ▸」に、既定のアプリと拡張子で追加されたアプリの後にこれらのエディターが表示されます。どのファイルをテキストとして扱うかは「テキストファイル」タブで設定します。</translation>
    </message>
    <message>
        <source>Editors</source>
        <extracomment>Heading of the list of text editors</extracomment>
        <translation>エディター</translation>
    </message>
    <message>
        <source>No editors.</source>
        <extracomment>What the list of text editors shows while it has none</extracomment>
        <translation>エディターはありません。</translation>
    </message>
    <message>
        <source>Apps and terminal commands</source>
        <extracomment>Heading of the explanation of the two kinds of text editors</extracomment>
        <translation>アプリとターミナルコマンド</translation>
    </message>
    <message>
        <source>An app gets the files — copies, for files on a host or in an archive. A terminal command (vim, nvim -p, micro, hx) opens in a terminal tab with the files after it; for a host&apos;s files it runs on the host over ssh, and in root mode through sudoedit.</source>
        <extracomment>Explanation of the two kinds of text editors</extracomment>
        <translation>アプリにはファイルが渡されます（ホスト上やアーカイブ内のファイルはコピー）。ターミナルコマンド (vim、nvim -p、micro、hx) は、ファイルを引数にしてターミナルタブで開きます。ホストのファイルの場合は ssh でホスト上で実行し、root モードでは sudoedit を使います。</translation>
    </message>
    <message>
        <source>No app chosen</source>
        <extracomment>An application editor&apos;s line while it names no application</extracomment>
        <translation>アプリが選択されていません</translation>
    </message>
    <message>
        <source>Name in the menu</source>
        <extracomment>Placeholder of a text editor&apos;s name</extracomment>
        <translation>メニューでの名前</translation>
    </message>
    <message>
        <source>Command:</source>
        <extracomment>Label before a terminal editor&apos;s command</extracomment>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>e.g. vim</source>
        <extracomment>Placeholder of a terminal editor&apos;s command</extracomment>
        <translation>例: vim</translation>
    </message>
    <message>
        <source>Change…</source>
        <extracomment>Link that picks another application for a text editor</extracomment>
        <translation>変更…</translation>
    </message>
</context>
<context>
    <name>quon::TextFilesPane</name>
    <message>
        <source>Extension</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Grammar</source>
        <extracomment>Column title of the Text Files pane</extracomment>
        <translation>文法</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button that adds the typed extensions</extracomment>
        <translation>追加</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <extracomment>Button that brings back the built-in extensions and grammars</extracomment>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Add extensions: url, nfo, .cfg …</source>
        <extracomment>Placeholder of the field that adds extensions shown as text</extracomment>
        <translation>拡張子を追加: url, nfo, .cfg …</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <extracomment>Heading of the Text Files pane</extracomment>
        <translation>テキストとして表示</translation>
    </message>
    <message>
        <source>F3 shows these as text whatever the system calls them, coloured with the grammar chosen here. Source code and files the system knows as text are shown as text anyway.</source>
        <extracomment>Help text of the Text Files pane</extracomment>
        <translation>F3 では、システムでの扱いにかかわらずこれらをテキストとして表示し、ここで選んだ文法で色付けします。ソースコードやシステムがテキストとして認識するファイルは、いずれにしてもテキストとして表示されます。</translation>
    </message>
    <message>
        <source>The grammar that colours .%1</source>
        <extracomment>Tooltip of an extension&apos;s grammar button; %1 is the extension</extracomment>
        <translation>.%1 を色付けする文法</translation>
    </message>
    <message>
        <source>Stop forcing .%1 as text</source>
        <extracomment>Tooltip of an extension&apos;s remove button; %1 is the extension</extracomment>
        <translation>.%1 をテキストとして扱うのをやめる</translation>
    </message>
</context>
<context>
    <name>quon::TextToolControls</name>
    <message>
        <source>Line numbers</source>
        <extracomment>Preview tool bar: shows or hides the line numbers</extracomment>
        <translation>行番号</translation>
    </message>
    <message>
        <source>Don&apos;t wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines wrap.</extracomment>
        <translation>長い行を折り返さない</translation>
    </message>
    <message>
        <source>Wrap long lines</source>
        <extracomment>Preview tool bar: the wrap button while long lines don&apos;t wrap.</extracomment>
        <translation>長い行を折り返す</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <extracomment>Preview tool bar: the find button while the find bar shows.</extracomment>
        <translation>検索バーを閉じる</translation>
    </message>
    <message>
        <source>Find in the text</source>
        <extracomment>Preview tool bar: the find button; the key follows in parentheses.</extracomment>
        <translation>テキスト内を検索</translation>
    </message>
    <message>
        <source>Smaller text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>文字を小さく</translation>
    </message>
    <message>
        <source>Larger text</source>
        <extracomment>Preview tool bar: the text size button; the zoom input follows in parentheses</extracomment>
        <translation>文字を大きく</translation>
    </message>
    <message>
        <source>Text size of the list</source>
        <extracomment>Preview tool bar: back to the text size of the file lists</extracomment>
        <translation>リストの文字サイズ</translation>
    </message>
    <message>
        <source>Back to the text</source>
        <extracomment>Preview tool bar: the switch back from the tree to the text.</extracomment>
        <translation>テキストに戻す</translation>
    </message>
    <message>
        <source>Show the data as a tree</source>
        <extracomment>Preview tool bar: the switch from the text to a tree of the data.</extracomment>
        <translation>データをツリーで表示</translation>
    </message>
    <message>
        <source>Back to the HTML source</source>
        <extracomment>Preview tool bar: the switch back from the drawn page to its HTML.</extracomment>
        <translation>HTML ソースに戻す</translation>
    </message>
    <message>
        <source>Show the page as a browser draws it</source>
        <extracomment>Preview tool bar: the switch from the HTML source to the drawn page.</extracomment>
        <translation>ブラウザーと同じようにページを表示</translation>
    </message>
</context>
<context>
    <name>quon::ThemeToggle</name>
    <message>
        <source>Switch to the light theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>ライトテーマに切り替え</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <extracomment>Tooltip of the tab strip&apos;s theme button</extracomment>
        <translation>ダークテーマに切り替え</translation>
    </message>
</context>
<context>
    <name>quon::ThumbnailSizeBar</name>
    <message>
        <source>Thumbnail size (Ctrl+ / Ctrl−, Ctrl + scroll)</source>
        <extracomment>The thumbnail size slider; Ctrl is the key held</extracomment>
        <translation>サムネイルのサイズ (Ctrl+ / Ctrl−、Ctrl + スクロール)</translation>
    </message>
</context>
<context>
    <name>quon::ToolLocation</name>
    <message>
        <source>Found automatically</source>
        <extracomment>Placeholder of a tool&apos;s path while the program looks the tool up itself</extracomment>
        <translation>自動的に検出</translation>
    </message>
    <message>
        <source>Using %1</source>
        <extracomment>Status under a converter&apos;s path; %1 is the path of the tool that runs</extracomment>
        <translation>%1 を使用中</translation>
    </message>
</context>
<context>
    <name>quon::ToolPathField</name>
    <message>
        <source>Choose…</source>
        <extracomment>Button that opens a file chooser for a tool&apos;s path</extracomment>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Found</source>
        <extracomment>Tooltip of a tool path&apos;s status when a program is there</extracomment>
        <translation>見つかりました</translation>
    </message>
    <message>
        <source>Nothing executable at this path</source>
        <extracomment>Tooltip of a tool path&apos;s status when no program is there</extracomment>
        <translation>このパスに実行可能ファイルはありません</translation>
    </message>
</context>
<context>
    <name>quon::ToolWindow</name>
    <message>
        <source>Close (Esc)</source>
        <extracomment>Tooltip of a tool window&apos;s close button.</extracomment>
        <translation>閉じる (Esc)</translation>
    </message>
</context>
<context>
    <name>quon::TransferSheet</name>
    <message>
        <source>Browse…</source>
        <extracomment>Button of the copy or move sheet that picks the destination folder in a dialog.</extracomment>
        <translation>参照…</translation>
    </message>
    <message>
        <source>To:</source>
        <extracomment>Label above the destination of a copy or move</extracomment>
        <translation>宛先:</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to rename in place):</source>
        <extracomment>Label above the destination of a move of one item.</extracomment>
        <translation>宛先 (名前を編集すると名前を変更、名前だけを入力するとその場で名前を変更):</translation>
    </message>
    <message>
        <source>To (edit the name to rename, or type just a name to duplicate in place):</source>
        <extracomment>Label above the destination of a copy of one item.</extracomment>
        <translation>宛先 (名前を編集すると名前を変更、名前だけを入力するとその場で複製):</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the copy or move sheet that closes it without transferring.</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Button of the folder dialog opened from the copy or move sheet.</extracomment>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>quon::UpdatesSection</name>
    <message>
        <source>Check for updates at startup</source>
        <extracomment>Check box in the General settings pane; takes effect at the next start</extracomment>
        <translation>起動時にアップデートを確認</translation>
    </message>
</context>
<context>
    <name>quon::VolumeEjection</name>
    <message>
        <source>Could not eject %1</source>
        <extracomment>Alert text; %1 is one line per volume: its name in quotation marks, a colon and the reason.</extracomment>
        <translation>%1 を取り出せませんでした</translation>
    </message>
</context>
<context>
    <name>quon::WaitingPill</name>
    <message>
        <source>Press the keys…</source>
        <extracomment>Shown in the keyboard settings while a key is being recorded</extracomment>
        <translation>キーを押してください…</translation>
    </message>
</context>
</TS>
