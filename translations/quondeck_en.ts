<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>quon::StatusLine</name>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs</source>
        <translation>
            <numerusform>%1 dir</numerusform>
            <numerusform>%1 dirs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1  (%2 bytes%3)</source>
        <translation>
            <numerusform>Selected: %1  (%2 byte%3)</numerusform>
            <numerusform>Selected: %1  (%2 bytes%3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %1  (%2 bytes%3 + %4)</source>
        <translation>
            <numerusform>Selected: %1  (%2 byte%3 + %4)</numerusform>
            <numerusform>Selected: %1  (%2 bytes%3 + %4)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 dirs not sized</source>
        <translation>
            <numerusform>%1 dir not sized</numerusform>
            <numerusform>%1 dirs not sized</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Free: %1 bytes%2</source>
        <translation>
            <numerusform>Free: %1 byte%2</numerusform>
            <numerusform>Free: %1 bytes%2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::OperationRow</name>
    <message numerus="yes">
        <source>%1 of %2 files</source>
        <translation>
            <numerusform>%1 of %2 file</numerusform>
            <numerusform>%1 of %2 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 bytes</source>
        <translation>
            <numerusform>%1 of %2 byte</numerusform>
            <numerusform>%1 of %2 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PendingOperation</name>
    <message numerus="yes">
        <source>%1 goes to the Trash.</source>
        <translation>
            <numerusform>%1 goes to the Trash.</numerusform>
            <numerusform>%1 go to the Trash.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::FilteredListNotice</name>
    <message numerus="yes">
        <source>Filtered list: %1 of %2 items match “%3”</source>
        <translation>
            <numerusform>Filtered list: %1 of %2 item matches “%3”</numerusform>
            <numerusform>Filtered list: %1 of %2 items match “%3”</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quon::DataTreeModel</name>
    <message numerus="yes">
        <source>%Ln keys</source>
        <translation>
            <numerusform>%Ln key</numerusform>
            <numerusform>%Ln keys</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
</context>
</TS>
