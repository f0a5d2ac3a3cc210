<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: %1 could not be loaded (%2).</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason, such as &quot;the file is missing&quot;.</extracomment>
        <translation>Não é possível imprimir: %1 não pôde ser carregado (%2).</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>o arquivo não existe</translation>
    </message>
</context>
</TS>
