<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CHistoryDlg</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newest first; Return puts the expression into the field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the whole history? This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKeypadDlg</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The former file, whose coding was guessed at Load, is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is longer than the field takes (%1 characters); nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coding of %1 could not be told for sure: it was read as %2. Saving over it keeps it first as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open help file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(This help file was read as %1: its coding could not be told for sure.)

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the history in %1; this run keeps it until Tallo is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coding of the symbols file %1 could not be told for sure: it was read as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the symbols after the first %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end of %1 text(s) longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all of the symbols file %1 was loaded: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first change keeps the whole file as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the symbols file %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps	Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cube root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logarithm base 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exponential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>factorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hide functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angles in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angles in radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle mode degrees, switch to radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>angle mode radians, switch to degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on top	Ctrl+Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences…	Ctrl+,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPreferencesDlg</name>
    <message>
        <source>&amp;Group the result&apos;s digits by thousands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the window &amp;on top of others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;function panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point: 1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma: 1,5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decimal mark:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Angles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStepsDlg</name>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how the last result was reached, one step per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copies the selected steps, or all of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been computed yet: press &quot;=&quot; first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSymbolsDlg</name>
    <message>
        <source>Put it in parentheses to keep it together: (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the function %1()</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input no line breaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input at most %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot hold more than %1 symbols!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In expressions, %1 now stands for this symbol instead of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the symbols file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program kept the symbols file busy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
