<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CHistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>history</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>newest first; Return puts the expression into the field</source>
        <translation>neueste zuerst; die Eingabetaste setzt den Ausdruck ins Eingabefeld</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear the whole history? This cannot be undone.</source>
        <translation>Den ganzen Verlauf löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>CKeypadDlg</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Die Datei kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>The former file, whose coding was guessed at Load, is kept as %1.</source>
        <translation>Die bisherige Datei, deren Kodierung beim Laden geraten wurde, bleibt als %1 erhalten.</translation>
    </message>
    <message>
        <source>Cannot read file!</source>
        <translation>Die Datei kann nicht gelesen werden!</translation>
    </message>
    <message>
        <source>The file is longer than the field takes (%1 characters); nothing was loaded.</source>
        <translation>Die Datei ist länger, als das Eingabefeld fasst (%1 Zeichen); es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The coding of %1 could not be told for sure: it was read as %2. Saving over it keeps it first as %3.</source>
        <translation>Die Kodierung von %1 ließ sich nicht sicher erkennen: Die Datei wurde als %2 gelesen. Beim Überschreiben wird sie zuerst als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>Cannot open help file!</source>
        <translation>Die Hilfedatei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>(This help file was read as %1: its coding could not be told for sure.)

</source>
        <translation>(Diese Hilfedatei wurde als %1 gelesen: Ihre Kodierung ließ sich nicht sicher erkennen.)

</translation>
    </message>
    <message>
        <source>Cannot keep the history in %1; this run keeps it until Tallo is closed.</source>
        <translation>Der Verlauf kann nicht in %1 gespeichert werden; er bleibt nur erhalten, bis Tallo geschlossen wird.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>The coding of the symbols file %1 could not be told for sure: it was read as %2.</source>
        <translation>Die Kodierung der Symboldatei %1 ließ sich nicht sicher erkennen: Sie wurde als %2 gelesen.</translation>
    </message>
    <message>
        <source>the symbols after the first %1</source>
        <translation>die Symbole nach den ersten %1</translation>
    </message>
    <message>
        <source>the end of %1 text(s) longer than %2 characters</source>
        <translation>das Ende von %1 Text(en) mit mehr als %2 Zeichen</translation>
    </message>
    <message>
        <source>Not all of the symbols file %1 was loaded: %2.</source>
        <translation>Die Symboldatei %1 wurde nicht vollständig geladen: Es fehlen %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>The first change keeps the whole file as %1.</source>
        <translation>Die erste Änderung bewahrt die ganze Datei als %1 auf.</translation>
    </message>
    <message>
        <source>Cannot read the symbols file %1: %2.</source>
        <translation>Die Symboldatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Steps	Ctrl+T</source>
        <translation>Schritte	Ctrl+T</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>power</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>square</source>
        <translation>hoch zwei</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Zeichen löschen</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>alles löschen</translation>
    </message>
    <message>
        <source>open parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>close parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>save</source>
        <translation>speichern</translation>
    </message>
    <message>
        <source>load</source>
        <translation>laden</translation>
    </message>
    <message>
        <source>symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>show functions</source>
        <translation>Funktionen zeigen</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>cube root</source>
        <translation>Kubikwurzel</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>logarithm base 10</source>
        <translation>Zehnerlogarithmus</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>Exponentialfunktion</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>round</source>
        <translation>runden</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>abrunden</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>aufrunden</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x Quadrat</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>angle mode</source>
        <translation>Winkelmodus</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>hide functions</source>
        <translation>Funktionen ausblenden</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>GRAD</translation>
    </message>
    <message>
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>angles in degrees</source>
        <translation>Winkel in Grad</translation>
    </message>
    <message>
        <source>angles in radians</source>
        <translation>Winkel im Bogenmaß</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>angle mode degrees, switch to radians</source>
        <translation>Winkel in Grad, auf Bogenmaß umschalten</translation>
    </message>
    <message>
        <source>angle mode radians, switch to degrees</source>
        <translation>Winkel im Bogenmaß, auf Grad umschalten</translation>
    </message>
    <message>
        <source>Always on top	Ctrl+Shift+T</source>
        <translation>Immer im Vordergrund	Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Preferences…	Ctrl+,</source>
        <translation>Einstellungen…	Ctrl+,</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>gelesen als %1</translation>
    </message>
</context>
<context>
    <name>CPreferencesDlg</name>
    <message>
        <source>&amp;Group the result&apos;s digits by thousands</source>
        <translation>Ziffern des Ergebnisses in Tausender&amp;gruppen</translation>
    </message>
    <message>
        <source>Keep the window &amp;on top of others</source>
        <translation>Fenster immer im &amp;Vordergrund halten</translation>
    </message>
    <message>
        <source>Show the &amp;function panel</source>
        <translation>&amp;Funktionsleiste zeigen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Point: 1.5</source>
        <translation>Punkt: 1.5</translation>
    </message>
    <message>
        <source>Comma: 1,5</source>
        <translation>Komma: 1,5</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie die Arbeitsumgebung</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>&amp;Decimal mark:</source>
        <translation>&amp;Dezimalzeichen:</translation>
    </message>
    <message>
        <source>&amp;Angles:</source>
        <translation>&amp;Winkel:</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>Farb&amp;schema:</translation>
    </message>
</context>
<context>
    <name>CStepsDlg</name>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>how the last result was reached, one step per line</source>
        <translation>wie das letzte Ergebnis zustande kam, ein Schritt pro Zeile</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>copies the selected steps, or all of them</source>
        <translation>kopiert die ausgewählten Schritte oder alle</translation>
    </message>
    <message>
        <source>Nothing has been computed yet: press &quot;=&quot; first.</source>
        <translation>Noch nichts berechnet: Drücken Sie zuerst „=“.</translation>
    </message>
</context>
<context>
    <name>CSymbolsDlg</name>
    <message>
        <source>Put it in parentheses to keep it together: (%1)</source>
        <translation>Setzen Sie ihn in Klammern, damit er zusammenbleibt: (%1)</translation>
    </message>
    <message>
        <source>the function %1()</source>
        <translation>der Funktion %1()</translation>
    </message>
    <message>
        <source>the last result</source>
        <translation>des letzten Ergebnisses</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Please input symbol</source>
        <translation>Bitte ein Symbol eingeben</translation>
    </message>
    <message>
        <source>Please input value</source>
        <translation>Bitte einen Wert eingeben</translation>
    </message>
    <message>
        <source>Please input no line breaks</source>
        <translation>Bitte keine Zeilenumbrüche eingeben</translation>
    </message>
    <message>
        <source>Please input at most %1 characters</source>
        <translation>Bitte höchstens %1 Zeichen eingeben</translation>
    </message>
    <message>
        <source>Cannot hold more than %1 symbols!</source>
        <translation>Mehr als %1 Symbole sind nicht möglich!</translation>
    </message>
    <message>
        <source>In expressions, %1 now stands for this symbol instead of %2.</source>
        <translation>In Ausdrücken steht %1 jetzt für dieses Symbol statt %2.</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the symbols file…</source>
        <translation>Warten, bis ein anderes Programm die Symboldatei freigibt…</translation>
    </message>
    <message>
        <source>Failed to update!</source>
        <translation>Aktualisieren fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Another program kept the symbols file busy</source>
        <translation>Ein anderes Programm hielt die Symboldatei belegt</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
</context>
</TS>
