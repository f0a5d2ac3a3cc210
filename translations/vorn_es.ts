<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1 could not be loaded (%2).</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason, such as &quot;the file is missing&quot;.</extracomment>
        <translation>No se puede imprimir: no se pudo cargar %1 (%2).</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>falta el archivo</translation>
    </message>
</context>
</TS>
