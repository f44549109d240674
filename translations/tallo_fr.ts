<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CHistoryDlg</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>history</source>
        <translation>historique</translation>
    </message>
    <message>
        <source>newest first; Return puts the expression into the field</source>
        <translation>le plus récent en premier ; Entrée place l’expression dans le champ</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Clear the whole history? This cannot be undone.</source>
        <translation>Effacer tout l’historique ? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>CKeypadDlg</name>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Impossible d’enregistrer le fichier !</translation>
    </message>
    <message>
        <source>The former file, whose coding was guessed at Load, is kept as %1.</source>
        <translation>L’ancien fichier, dont le codage avait été deviné au chargement, est conservé sous %1.</translation>
    </message>
    <message>
        <source>Cannot read file!</source>
        <translation>Impossible de lire le fichier !</translation>
    </message>
    <message>
        <source>The file is longer than the field takes (%1 characters); nothing was loaded.</source>
        <translation>Le fichier est plus long que ce que le champ accepte (%1 caractères) ; rien n’a été chargé.</translation>
    </message>
    <message>
        <source>The coding of %1 could not be told for sure: it was read as %2. Saving over it keeps it first as %3.</source>
        <translation>Le codage de %1 n’a pas pu être déterminé avec certitude : il a été lu en %2. L’enregistrer par-dessus le conserve d’abord sous %3.</translation>
    </message>
    <message>
        <source>Cannot open help file!</source>
        <translation>Impossible d’ouvrir le fichier d’aide !</translation>
    </message>
    <message>
        <source>(This help file was read as %1: its coding could not be told for sure.)

</source>
        <translation>(Ce fichier d’aide a été lu en %1 : son codage n’a pas pu être déterminé avec certitude.)

</translation>
    </message>
    <message>
        <source>Cannot keep the history in %1; this run keeps it until Tallo is closed.</source>
        <translation>Impossible de conserver l’historique dans %1 ; il est gardé jusqu’à la fermeture de Tallo.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>The coding of the symbols file %1 could not be told for sure: it was read as %2.</source>
        <translation>Le codage du fichier de symboles %1 n’a pas pu être déterminé avec certitude : il a été lu en %2.</translation>
    </message>
    <message>
        <source>the symbols after the first %1</source>
        <translation>les symboles au-delà des %1 premiers</translation>
    </message>
    <message>
        <source>the end of %1 text(s) longer than %2 characters</source>
        <translation>la fin de %1 texte(s) de plus de %2 caractères</translation>
    </message>
    <message>
        <source>Not all of the symbols file %1 was loaded: %2.</source>
        <translation>Le fichier de symboles %1 n’a pas été chargé en entier : il manque %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>The first change keeps the whole file as %1.</source>
        <translation>La première modification conserve le fichier entier sous %1.</translation>
    </message>
    <message>
        <source>Cannot read the symbols file %1: %2.</source>
        <translation>Impossible de lire le fichier de symboles %1 : %2.</translation>
    </message>
    <message>
        <source>expression</source>
        <translation>expression</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>result</source>
        <translation>résultat</translation>
    </message>
    <message>
        <source>Steps	Ctrl+T</source>
        <translation>Étapes	Ctrl+T</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>point décimal</translation>
    </message>
    <message>
        <source>pi</source>
        <translation>pi</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>multiplier</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>diviser</translation>
    </message>
    <message>
        <source>power</source>
        <translation>puissance</translation>
    </message>
    <message>
        <source>square</source>
        <translation>au carré</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>effacer le dernier caractère</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>tout effacer</translation>
    </message>
    <message>
        <source>open parenthesis</source>
        <translation>parenthèse ouvrante</translation>
    </message>
    <message>
        <source>close parenthesis</source>
        <translation>parenthèse fermante</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>save</source>
        <translation>enregistrer</translation>
    </message>
    <message>
        <source>load</source>
        <translation>charger</translation>
    </message>
    <message>
        <source>symbols</source>
        <translation>symboles</translation>
    </message>
    <message>
        <source>show functions</source>
        <translation>afficher les fonctions</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>cosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>tangente</translation>
    </message>
    <message>
        <source>arc sine</source>
        <translation>arc sinus</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>arc cosinus</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>arc tangente</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>cube root</source>
        <translation>racine cubique</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>logarithme népérien</translation>
    </message>
    <message>
        <source>logarithm base 10</source>
        <translation>logarithme décimal</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>exponentielle</translation>
    </message>
    <message>
        <source>absolute value</source>
        <translation>valeur absolue</translation>
    </message>
    <message>
        <source>round</source>
        <translation>arrondi</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>arrondi inférieur</translation>
    </message>
    <message>
        <source>ceiling</source>
        <translation>arrondi supérieur</translation>
    </message>
    <message>
        <source>x squared</source>
        <translation>x au carré</translation>
    </message>
    <message>
        <source>reciprocal</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>factorielle</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pour cent</translation>
    </message>
    <message>
        <source>angle mode</source>
        <translation>unité d’angle</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>hide functions</source>
        <translation>masquer les fonctions</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>DEGRÉS</translation>
    </message>
    <message>
        <source>RAD</source>
        <translation>RADIANS</translation>
    </message>
    <message>
        <source>angles in degrees</source>
        <translation>angles en degrés</translation>
    </message>
    <message>
        <source>angles in radians</source>
        <translation>angles en radians</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>angle mode degrees, switch to radians</source>
        <translation>angles en degrés, passer en radians</translation>
    </message>
    <message>
        <source>angle mode radians, switch to degrees</source>
        <translation>angles en radians, passer en degrés</translation>
    </message>
    <message>
        <source>Always on top	Ctrl+Shift+T</source>
        <translation>Toujours au premier plan	Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Preferences…	Ctrl+,</source>
        <translation>Préférences…	Ctrl+,</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>virgule décimale</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>lu comme %1</translation>
    </message>
</context>
<context>
    <name>CPreferencesDlg</name>
    <message>
        <source>&amp;Group the result&apos;s digits by thousands</source>
        <translation>&amp;Grouper les chiffres du résultat par milliers</translation>
    </message>
    <message>
        <source>Keep the window &amp;on top of others</source>
        <translation>Garder la fenêtre au &amp;premier plan</translation>
    </message>
    <message>
        <source>Show the &amp;function panel</source>
        <translation>Afficher le panneau des &amp;fonctions</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Point: 1.5</source>
        <translation>Point : 1.5</translation>
    </message>
    <message>
        <source>Comma: 1,5</source>
        <translation>Virgule : 1,5</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>&amp;Decimal mark:</source>
        <translation>Séparateur &amp;décimal :</translation>
    </message>
    <message>
        <source>&amp;Angles:</source>
        <translation>&amp;Angles :</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Thème :</translation>
    </message>
</context>
<context>
    <name>CStepsDlg</name>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>steps</source>
        <translation>étapes</translation>
    </message>
    <message>
        <source>how the last result was reached, one step per line</source>
        <translation>comment le dernier résultat a été obtenu, une étape par ligne</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>copies the selected steps, or all of them</source>
        <translation>copie les étapes sélectionnées, ou toutes</translation>
    </message>
    <message>
        <source>Nothing has been computed yet: press &quot;=&quot; first.</source>
        <translation>Rien n’a encore été calculé : appuyez d’abord sur « = ».</translation>
    </message>
</context>
<context>
    <name>CSymbolsDlg</name>
    <message>
        <source>Put it in parentheses to keep it together: (%1)</source>
        <translation>Mettez-la entre parenthèses pour qu’elle reste groupée : (%1)</translation>
    </message>
    <message>
        <source>the function %1()</source>
        <translation>la fonction %1()</translation>
    </message>
    <message>
        <source>the last result</source>
        <translation>le dernier résultat</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Please input symbol</source>
        <translation>Veuillez saisir un symbole</translation>
    </message>
    <message>
        <source>Please input value</source>
        <translation>Veuillez saisir une valeur</translation>
    </message>
    <message>
        <source>Please input no line breaks</source>
        <translation>Veuillez ne saisir aucun saut de ligne</translation>
    </message>
    <message>
        <source>Please input at most %1 characters</source>
        <translation>Veuillez saisir au plus %1 caractères</translation>
    </message>
    <message>
        <source>Cannot hold more than %1 symbols!</source>
        <translation>Impossible de contenir plus de %1 symboles !</translation>
    </message>
    <message>
        <source>In expressions, %1 now stands for this symbol instead of %2.</source>
        <translation>Dans les expressions, %1 désigne désormais ce symbole au lieu de %2.</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the symbols file…</source>
        <translation>En attente qu’un autre programme libère le fichier de symboles…</translation>
    </message>
    <message>
        <source>Failed to update!</source>
        <translation>La mise à jour a échoué !</translation>
    </message>
    <message>
        <source>Another program kept the symbols file busy</source>
        <translation>Un autre programme occupait le fichier de symboles</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Ne saisissez pas plus de %1 caractères.</translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbole :</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
</context>
</TS>
