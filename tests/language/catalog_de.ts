<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The texts the reader of compiled translations is tried on: each entry
     stands for one way lrelease writes a message. -->
<TS version="2.1" language="de_DE">
<context>
    <name>Window</name>
    <message>
        <source>Speed</source>
        <translation>Drehzahl</translation>
    </message>
    <message>
        <source>Only in the window</source>
        <translation>Nur im Fenster</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Table As…</source>
        <translation type="unfinished">Tabelle speichern unter…</translation>
    </message>
    <message>
        <source>Hours per year</source>
        <translation></translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>a file</comment>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the window</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>PF</source>
        <translation>cos φ</translation>
    </message>
    <message>
        <source>Q6</source>
        <translation>Q6 (der Hash von PF)</translation>
    </message>
    <message numerus="yes">
        <source>%n motor(s)</source>
        <translation>
            <numerusform>%n Motor</numerusform>
            <numerusform>%n Motoren</numerusform>
        </translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation type="obsolete">Wirkungsgrad</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Speed</source>
        <translation>Drehzahl der Welle</translation>
    </message>
    <message>
        <source>Current is per phase,
input power and loss are totals.</source>
        <translation>Der Strom gilt je Phase,
Leistungsaufnahme und Verluste sind Gesamtwerte.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Moteur électrique</source>
        <translation>電動機</translation>
    </message>
    <message>
        <source>電動機</source>
        <translation>Elektromotor (é)</translation>
    </message>
    <message>
        <source>Efficiency η</source>
        <translation>Wirkungsgrad 𝜂</translation>
    </message>
</context>
</TS>
