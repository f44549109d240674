<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CHistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>history</source>
        <translation>historial</translation>
    </message>
    <message>
        <source>newest first; Return puts the expression into the field</source>
        <translation>los más recientes primero; Intro pone la expresión en el campo</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Clear the whole history? This cannot be undone.</source>
        <translation>¿Borrar todo el historial? No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>CKeypadDlg</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>¡No se puede guardar el archivo!</translation>
    </message>
    <message>
        <source>The former file, whose coding was guessed at Load, is kept as %1.</source>
        <translation>El archivo anterior, cuya codificación se supuso al cargarlo, se conserva como %1.</translation>
    </message>
    <message>
        <source>Cannot read file!</source>
        <translation>¡No se puede leer el archivo!</translation>
    </message>
    <message>
        <source>The file is longer than the field takes (%1 characters); nothing was loaded.</source>
        <translation>El archivo es más largo de lo que admite el campo (%1 caracteres); no se cargó nada.</translation>
    </message>
    <message>
        <source>The coding of %1 could not be told for sure: it was read as %2. Saving over it keeps it first as %3.</source>
        <translation>No se pudo determinar con certeza la codificación de %1: se leyó como %2. Al guardar encima, primero se conserva como %3.</translation>
    </message>
    <message>
        <source>Cannot open help file!</source>
        <translation>¡No se puede abrir el archivo de ayuda!</translation>
    </message>
    <message>
        <source>(This help file was read as %1: its coding could not be told for sure.)

</source>
        <translation>(Este archivo de ayuda se leyó como %1: no se pudo determinar su codificación con certeza.)

</translation>
    </message>
    <message>
        <source>Cannot keep the history in %1; this run keeps it until Tallo is closed.</source>
        <translation>No se puede guardar el historial en %1; se conservará hasta que se cierre Tallo.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>The coding of the symbols file %1 could not be told for sure: it was read as %2.</source>
        <translation>No se pudo determinar con certeza la codificación del archivo de símbolos %1: se leyó como %2.</translation>
    </message>
    <message>
        <source>the symbols after the first %1</source>
        <translation>los símbolos posteriores a los %1 primeros</translation>
    </message>
    <message>
        <source>the end of %1 text(s) longer than %2 characters</source>
        <translation>el final de %1 texto(s) de más de %2 caracteres</translation>
    </message>
    <message>
        <source>Not all of the symbols file %1 was loaded: %2.</source>
        <translation>No se cargó todo el archivo de símbolos %1: faltan %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>The first change keeps the whole file as %1.</source>
        <translation>El primer cambio conserva el archivo completo como %1.</translation>
    </message>
    <message>
        <source>Cannot read the symbols file %1: %2.</source>
        <translation>No se puede leer el archivo de símbolos %1: %2.</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expresión</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar el resultado</translation>
    </message>
    <message>
        <source>result</source>
        <translation>resultado</translation>
    </message>
    <message>
        <source>Steps	Ctrl+T</source>
        <translation>Pasos	Ctrl+T</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>punto decimal</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>multiplicar</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>dividir</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potencia</translation>
    </message>
    <message>
        <source>square</source>
        <translation>al cuadrado</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>borrar el último carácter</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>borrar todo</translation>
    </message>
    <message>
        <source>open parenthesis</source>
        <translation>abrir paréntesis</translation>
    </message>
    <message>
        <source>close parenthesis</source>
        <translation>cerrar paréntesis</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>save</source>
        <translation>guardar</translation>
    </message>
    <message>
        <source>load</source>
        <translation>cargar</translation>
    </message>
    <message>
        <source>symbols</source>
        <translation>símbolos</translation>
    </message>
    <message>
        <source>show functions</source>
        <translation>mostrar funciones</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>seno</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>coseno</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>arcoseno</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>arcocoseno</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>arcotangente</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>raíz cuadrada</translation>
    </message>
    <message>
        <source>cube root</source>
        <translation>raíz cúbica</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>logaritmo natural</translation>
    </message>
    <message>
        <source>logarithm base 10</source>
        <translation>logaritmo en base 10</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>exponencial</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>valor absoluto</translation>
    </message>
    <message>
        <source>round</source>
        <translation>redondear</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>redondear hacia abajo</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>redondear hacia arriba</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x al cuadrado</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>inverso</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>factorial</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>porcentaje</translation>
    </message>
    <message>
        <source>angle mode</source>
        <translation>unidad de ángulo</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>hide functions</source>
        <translation>ocultar funciones</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>GRADOS</translation>
    </message>
    <message>
        <source>RAD</source>
        <translation>RADIANES</translation>
    </message>
    <message>
        <source>angles in degrees</source>
        <translation>ángulos en grados</translation>
    </message>
    <message>
        <source>angles in radians</source>
        <translation>ángulos en radianes</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Radián</translation>
    </message>
    <message>
        <source>angle mode degrees, switch to radians</source>
        <translation>ángulos en grados, cambiar a radianes</translation>
    </message>
    <message>
        <source>angle mode radians, switch to degrees</source>
        <translation>ángulos en radianes, cambiar a grados</translation>
    </message>
    <message>
        <source>Always on top	Ctrl+Shift+T</source>
        <translation>Siempre encima	Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Preferences…	Ctrl+,</source>
        <translation>Preferencias…	Ctrl+,</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>coma decimal</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>leído como %1</translation>
    </message>
</context>
<context>
    <name>CPreferencesDlg</name>
    <message>
        <source>&amp;Group the result&apos;s digits by thousands</source>
        <translation>A&amp;grupar los dígitos del resultado por miles</translation>
    </message>
    <message>
        <source>Keep the window &amp;on top of others</source>
        <translation>Mantener la ventana &amp;encima de las demás</translation>
    </message>
    <message>
        <source>Show the &amp;function panel</source>
        <translation>Mostrar el panel de &amp;funciones</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Point: 1.5</source>
        <translation>Punto: 1.5</translation>
    </message>
    <message>
        <source>Comma: 1,5</source>
        <translation>Coma: 1,5</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Como el escritorio</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>&amp;Decimal mark:</source>
        <translation>Separador &amp;decimal:</translation>
    </message>
    <message>
        <source>&amp;Angles:</source>
        <translation>Á&amp;ngulos:</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Tema:</translation>
    </message>
</context>
<context>
    <name>CStepsDlg</name>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <source>how the last result was reached, one step per line</source>
        <translation>cómo se llegó al último resultado, un paso por línea</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>copies the selected steps, or all of them</source>
        <translation>copia los pasos seleccionados, o todos</translation>
    </message>
    <message>
        <source>Nothing has been computed yet: press &quot;=&quot; first.</source>
        <translation>Aún no se ha calculado nada: pulse primero «=».</translation>
    </message>
</context>
<context>
    <name>CSymbolsDlg</name>
    <message>
        <source>Put it in parentheses to keep it together: (%1)</source>
        <translation>Póngalo entre paréntesis para que no se separe: (%1)</translation>
    </message>
    <message>
        <source>the function %1()</source>
        <translation>la función %1()</translation>
    </message>
    <message>
        <source>the last result</source>
        <translation>el último resultado</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Please input symbol</source>
        <translation>Introduzca un símbolo</translation>
    </message>
    <message>
        <source>Please input value</source>
        <translation>Introduzca un valor</translation>
    </message>
    <message>
        <source>Please input no line breaks</source>
        <translation>No introduzca saltos de línea</translation>
    </message>
    <message>
        <source>Please input at most %1 characters</source>
        <translation>Introduzca como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>Cannot hold more than %1 symbols!</source>
        <translation>¡No caben más de %1 símbolos!</translation>
    </message>
    <message>
        <source>In expressions, %1 now stands for this symbol instead of %2.</source>
        <translation>En las expresiones, %1 significa ahora este símbolo en lugar de %2.</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the symbols file…</source>
        <translation>Esperando a que otro programa termine con el archivo de símbolos…</translation>
    </message>
    <message>
        <source>Failed to update!</source>
        <translation>¡No se pudo actualizar!</translation>
    </message>
    <message>
        <source>Another program kept the symbols file busy</source>
        <translation>Otro programa mantuvo ocupado el archivo de símbolos</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Introduzca como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
</context>
</TS>
