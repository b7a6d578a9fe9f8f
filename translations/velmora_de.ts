<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CharacterWords</name>
    <message>
        <source>Sa&amp;ve to a file</source>
        <extracomment>In the page&apos;s Character menu: download the characters as the JSON file the window reads.</extracomment>
        <translation>In einer Datei s&amp;peichern</translation>
    </message>
    <message>
        <source>&amp;Open a file</source>
        <extracomment>In the page&apos;s Character menu: take the characters of a file the window or page wrote.</extracomment>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>A page dialog&apos;s button that closes it and changes nothing.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <extracomment>An opened file the page cannot take; %1 is why.</extracomment>
        <translation>Die Datei kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>%1 is not a Velmora characters file</source>
        <extracomment>Why an opened file is refused: %1 is its name.</extracomment>
        <translation>%1 ist keine Figurendatei von Velmora</translation>
    </message>
</context>
<context>
    <name>FailureMessage</name>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A text the user typed, quoted in a failure message; %1 is the text.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>a tab</source>
        <extracomment>Completes &quot;character 1 is ...&quot; in a failure message.</extracomment>
        <translation>ein Tabulator</translation>
    </message>
    <message>
        <source>a line break</source>
        <extracomment>Completes &quot;character 3 is ...&quot; in a failure message.</extracomment>
        <translation>ein Zeilenumbruch</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <extracomment>Completes &quot;character 3 is ...&quot;; the character of code 0, which often ends pasted text.</extracomment>
        <translation>ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <extracomment>Completes &quot;character 3 is ...&quot;; %1 is the character&apos;s code, such as U+001B.</extracomment>
        <translation>das Steuerzeichen %1</translation>
    </message>
    <message>
        <source>a no-break space</source>
        <extracomment>Completes &quot;character 3 is ...&quot;; a space that keeps words together, as web pages paste.</extracomment>
        <translation>ein geschütztes Leerzeichen</translation>
    </message>
    <message>
        <source>the special space %1</source>
        <extracomment>Completes &quot;character 3 is ...&quot;; %1 is the character&apos;s code, such as U+2003.</extracomment>
        <translation>das besondere Leerzeichen %1</translation>
    </message>
    <message>
        <source>the invisible character %1</source>
        <extracomment>Completes &quot;character 3 is ...&quot;; %1 is the character&apos;s code, such as U+200B.</extracomment>
        <translation>das unsichtbare Zeichen %1</translation>
    </message>
    <message>
        <source>a broken character</source>
        <extracomment>Completes &quot;character 3 is ...&quot;; a byte that is not part of any character.</extracomment>
        <translation>ein ungültiges Zeichen</translation>
    </message>
    <message>
        <source>Type a number, such as 3, into Casts, then choose the spell again.</source>
        <translation>Geben Sie unter „Anzahl“ eine Zahl wie 3 ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type a number, such as 20, into Circle Level, then choose the spell again.</source>
        <translation>Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>The Casts field is empty.</source>
        <translation>Das Feld „Anzahl“ ist leer.</translation>
    </message>
    <message>
        <source>The Circle Level field is empty.</source>
        <translation>Das Feld „Zirkelstufe“ ist leer.</translation>
    </message>
    <message>
        <source>The Casts field holds only spaces.</source>
        <translation>Das Feld „Anzahl“ enthält nur Leerzeichen.</translation>
    </message>
    <message>
        <source>The Circle Level field holds only spaces.</source>
        <translation>Das Feld „Zirkelstufe“ enthält nur Leerzeichen.</translation>
    </message>
    <message>
        <source>The number of casts %1 is not a number: character %2 is %3.</source>
        <extracomment>%1 the typed text, %2 a character&apos;s place in it (1 is the first), %3 what it is (&quot;a tab&quot;).</extracomment>
        <translation>Die Anzahl %1 ist keine Zahl: Zeichen %2 ist %3.</translation>
    </message>
    <message>
        <source>The circle level %1 is not a number: character %2 is %3.</source>
        <extracomment>%1 the typed text, %2 a character&apos;s place in it (1 is the first), %3 what it is (&quot;a tab&quot;).</extracomment>
        <translation>Die Zirkelstufe %1 ist keine Zahl: Zeichen %2 ist %3.</translation>
    </message>
    <message>
        <source>Delete character %1 from Casts, then choose the spell again.</source>
        <translation>Löschen Sie Zeichen %1 unter „Anzahl“ und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Delete character %1 from Circle Level, then choose the spell again.</source>
        <translation>Löschen Sie Zeichen %1 unter „Zirkelstufe“ und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n unusual characters from Casts, then choose the spell again.</source>
        <translation>
            <numerusform>Löschen Sie das %n ungewöhnliche Zeichen unter „Anzahl“ und wählen Sie den Zauber dann erneut.</numerusform>
            <numerusform>Löschen Sie die %n ungewöhnlichen Zeichen unter „Anzahl“ und wählen Sie den Zauber dann erneut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n unusual characters from Circle Level, then choose the spell again.</source>
        <translation>
            <numerusform>Löschen Sie das %n ungewöhnliche Zeichen unter „Zirkelstufe“ und wählen Sie den Zauber dann erneut.</numerusform>
            <numerusform>Löschen Sie die %n ungewöhnlichen Zeichen unter „Zirkelstufe“ und wählen Sie den Zauber dann erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>The number of casts %1 is not a number: its digits are grouped.</source>
        <translation>Die Anzahl %1 ist keine Zahl, denn sie enthält Tausendertrennzeichen.</translation>
    </message>
    <message>
        <source>The circle level %1 is not a number: its digits are grouped.</source>
        <translation>Die Zirkelstufe %1 ist keine Zahl, denn sie enthält Tausendertrennzeichen.</translation>
    </message>
    <message>
        <source>Type it without grouping, as %1, into Casts, then choose the spell again.</source>
        <extracomment>%1 the number without its digit grouping, such as 1000.</extracomment>
        <translation>Geben Sie die Zahl ohne Trennzeichen, also %1, unter „Anzahl“ ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type it without grouping, as %1, into Circle Level, then choose the spell again.</source>
        <extracomment>%1 the number without its digit grouping, such as 1000.</extracomment>
        <translation>Geben Sie die Zahl ohne Trennzeichen, also %1, unter „Zirkelstufe“ ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>The number of casts %1 is not a number.</source>
        <translation>Die Anzahl %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>The circle level %1 is not a number.</source>
        <translation>Die Zirkelstufe %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>Type a number closer to zero into Casts, then choose the spell again.</source>
        <translation>Geben Sie unter „Anzahl“ eine Zahl näher an null ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type a number closer to zero into Circle Level, then choose the spell again.</source>
        <translation>Geben Sie unter „Zirkelstufe“ eine Zahl näher an null ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type a smaller number into Casts, then choose the spell again.</source>
        <translation>Geben Sie unter „Anzahl“ eine kleinere Zahl ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type a smaller number into Circle Level, then choose the spell again.</source>
        <translation>Geben Sie unter „Zirkelstufe“ eine kleinere Zahl ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>The number of casts %1 is too far below zero to compute with.</source>
        <translation>Die Anzahl %1 liegt zu weit unter null, um damit zu rechnen.</translation>
    </message>
    <message>
        <source>The circle level %1 is too far below zero to compute with.</source>
        <translation>Die Zirkelstufe %1 liegt zu weit unter null, um damit zu rechnen.</translation>
    </message>
    <message>
        <source>The number of casts %1 is too large to compute with.</source>
        <translation>Die Anzahl %1 ist zu groß, um damit zu rechnen.</translation>
    </message>
    <message>
        <source>The circle level %1 is too large to compute with.</source>
        <translation>Die Zirkelstufe %1 ist zu groß, um damit zu rechnen.</translation>
    </message>
    <message>
        <source>The mana per cast at circle level %1 is too far from zero to compute.</source>
        <translation>Die Manakosten bei Zirkelstufe %1 liegen zu weit von null entfernt, um sie zu berechnen.</translation>
    </message>
    <message>
        <source>The mana per cast at circle level %1 is too large to compute.</source>
        <translation>Die Manakosten bei Zirkelstufe %1 sind zu groß, um sie zu berechnen.</translation>
    </message>
    <message>
        <source>The length per cast at circle level %1 is too far from zero to compute.</source>
        <translation>Die Wirkdauer bei Zirkelstufe %1 liegt zu weit von null entfernt, um sie zu berechnen.</translation>
    </message>
    <message>
        <source>The length per cast at circle level %1 is too large to compute.</source>
        <translation>Die Wirkdauer bei Zirkelstufe %1 ist zu groß, um sie zu berechnen.</translation>
    </message>
    <message>
        <source>The total time for %1 casts is too far from zero to compute.</source>
        <translation>Die Gesamtzeit für %1 Zauber liegt zu weit von null entfernt, um sie zu berechnen.</translation>
    </message>
    <message>
        <source>The total time for %1 casts is too large to compute.</source>
        <translation>Die Gesamtzeit für %1 Zauber ist zu groß, um sie zu berechnen.</translation>
    </message>
    <message>
        <source>A result at circle level %1 is too far from zero to compute.</source>
        <translation>Ein Ergebnis bei Zirkelstufe %1 liegt zu weit von null entfernt, um es zu berechnen.</translation>
    </message>
    <message>
        <source>A result at circle level %1 is too large to compute.</source>
        <translation>Ein Ergebnis bei Zirkelstufe %1 ist zu groß, um es zu berechnen.</translation>
    </message>
    <message>
        <source>%1 has no casts per 4 hours at circle level %2: its length per cast is 0 minutes.</source>
        <extracomment>%1 the spell, such as &quot;(613) Self Control&quot;, %2 the circle level as typed.</extracomment>
        <translation>%1 ergibt bei Zirkelstufe %2 keine Zauber pro 4 Stunden: Die Wirkdauer beträgt 0 Minuten.</translation>
    </message>
    <message>
        <source>Type another circle level into Circle Level, then choose the spell again.</source>
        <translation>Geben Sie unter „Zirkelstufe“ eine andere Stufe ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type it as %1 into Circle Level, or as %2 if you meant a decimal number, then choose the spell again.</source>
        <comment>%2 is written with the decimal comma</comment>
        <extracomment>%1 the number read as a whole number (1000), %2 read as a decimal (1,000). Name the decimal mark in words where the mark alone would read as punctuation.</extracomment>
        <translation>Geben Sie unter „Zirkelstufe“ %1 oder als Dezimalzahl %2 mit Komma ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type it as %1 into Casts, or as %2 if you meant a decimal number, then choose the spell again.</source>
        <comment>%2 is written with the decimal comma</comment>
        <extracomment>%1 the number read as a whole number (1000), %2 read as a decimal (1,000). Name the decimal mark in words where the mark alone would read as punctuation.</extracomment>
        <translation>Geben Sie unter „Anzahl“ %1 oder als Dezimalzahl %2 mit Komma ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type it as %1 into Circle Level, or as %2 if you meant a decimal number, then choose the spell again.</source>
        <comment>%2 is written with the decimal point</comment>
        <extracomment>%1 the number read as a whole number (1000), %2 read as a decimal (1.000). Name the decimal mark in words where the mark alone would read as punctuation.</extracomment>
        <translation>Geben Sie unter „Zirkelstufe“ %1 oder als Dezimalzahl %2 mit Punkt ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type it as %1 into Casts, or as %2 if you meant a decimal number, then choose the spell again.</source>
        <comment>%2 is written with the decimal point</comment>
        <extracomment>%1 the number read as a whole number (1000), %2 read as a decimal (1.000). Name the decimal mark in words where the mark alone would read as punctuation.</extracomment>
        <translation>Geben Sie unter „Anzahl“ %1 oder als Dezimalzahl %2 mit Punkt ein und wählen Sie den Zauber dann erneut.</translation>
    </message>
    <message>
        <source>Type a number, such as 20, into Circle Level, then choose the spell again. Decimals are written with &quot;,&quot; here, such as 20,5.</source>
        <extracomment>The decimal mark in use is the comma. Name the mark in words where the mark alone would read as punctuation.</extracomment>
        <translation>Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut. Dezimalzahlen werden hier mit Komma geschrieben, etwa 20,5.</translation>
    </message>
    <message>
        <source>Type a number, such as 3, into Casts, then choose the spell again. Decimals are written with &quot;,&quot; here, such as 20,5.</source>
        <extracomment>The decimal mark in use is the comma. Name the mark in words where the mark alone would read as punctuation.</extracomment>
        <translation>Geben Sie unter „Anzahl“ eine Zahl wie 3 ein und wählen Sie den Zauber dann erneut. Dezimalzahlen werden hier mit Komma geschrieben, etwa 20,5.</translation>
    </message>
    <message>
        <source>Type a number, such as 20, into Circle Level, then choose the spell again. Decimals are written with &quot;.&quot; here, such as 20.5.</source>
        <extracomment>The decimal mark in use is the point. Name the mark in words where the mark alone would read as punctuation.</extracomment>
        <translation>Geben Sie unter „Zirkelstufe“ eine Zahl wie 20 ein und wählen Sie den Zauber dann erneut. Dezimalzahlen werden hier mit Punkt geschrieben, etwa 20.5.</translation>
    </message>
    <message>
        <source>Type a number, such as 3, into Casts, then choose the spell again. Decimals are written with &quot;.&quot; here, such as 20.5.</source>
        <extracomment>The decimal mark in use is the point. Name the mark in words where the mark alone would read as punctuation.</extracomment>
        <translation>Geben Sie unter „Anzahl“ eine Zahl wie 3 ein und wählen Sie den Zauber dann erneut. Dezimalzahlen werden hier mit Punkt geschrieben, etwa 20.5.</translation>
    </message>
    <message>
        <source>the blank-looking character %1</source>
        <extracomment>Completes &quot;character 3 is ...&quot;; %1 is the code of a letter drawn as nothing, such as U+3164.</extracomment>
        <translation>das leer aussehende Zeichen %1</translation>
    </message>
    <message>
        <source>the private-use character %1</source>
        <extracomment>Completes &quot;character 3 is ...&quot;; %1 is the code of a character with no agreed meaning, such as U+E000.</extracomment>
        <translation>das Zeichen %1 zur privaten Verwendung</translation>
    </message>
    <message>
        <source>The label %1 would not show as typed: character %2 is %3.</source>
        <extracomment>Why a label typed in Track a Cast is not taken: %1 the label as typed, %2 a character&apos;s place in it (1 is the first), %3 what it is (&quot;a tab&quot;, &quot;the blank-looking character U+3164&quot;).</extracomment>
        <translation>Die Bezeichnung %1 würde nicht wie eingegeben angezeigt: Zeichen %2 ist %3.</translation>
    </message>
    <message>
        <source>The label %1 would not show as typed: character %2 carries more than %3 marks.</source>
        <extracomment>Why a label typed in Track a Cast is not taken: %1 the label as typed, %2 a character&apos;s place in it (1 is the first), %3 the most marks allowed on one character, such as 8.</extracomment>
        <translation>Die Bezeichnung %1 würde nicht wie eingegeben angezeigt: Zeichen %2 trägt mehr als %3 diakritische Zeichen.</translation>
    </message>
    <message>
        <source>The label %1 is longer than %2 characters.</source>
        <extracomment>Why a label is not taken: %1 the label as typed, cut short, %2 the most characters it may hold.</extracomment>
        <translation>Die Bezeichnung %1 ist länger als %2 Zeichen.</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <extracomment>Qt&apos;s own text: the name of an accessible action, as a screen reader offers it.</extracomment>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Triggers the action</source>
        <extracomment>Qt&apos;s own text: what an accessible action does, as a screen reader offers it.</extracomment>
        <translation>Aktion auslösen</translation>
    </message>
    <message>
        <source>SetFocus</source>
        <extracomment>Qt&apos;s own text: the name of an accessible action, as a screen reader offers it.</extracomment>
        <translation>Fokus setzen</translation>
    </message>
    <message>
        <source>Sets the focus</source>
        <extracomment>Qt&apos;s own text: what an accessible action does, as a screen reader offers it.</extracomment>
        <translation>Setzt den Fokus</translation>
    </message>
    <message>
        <source>ShowMenu</source>
        <extracomment>Qt&apos;s own text: the name of an accessible action, as a screen reader offers it.</extracomment>
        <translation>Menü anzeigen</translation>
    </message>
    <message>
        <source>Shows the menu</source>
        <extracomment>Qt&apos;s own text: what an accessible action does, as a screen reader offers it.</extracomment>
        <translation>Zeigt das Menü an</translation>
    </message>
    <message>
        <source>Toggle</source>
        <extracomment>Qt&apos;s own text: the name of an accessible action, as a screen reader offers it.</extracomment>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Toggles the state</source>
        <extracomment>Qt&apos;s own text: what an accessible action does, as a screen reader offers it.</extracomment>
        <translation>Schaltet den Zustand um</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Qt&apos;s own text: LTR for a language written left to right, RTL for one written right to left; it turns the whole window around. (Qt asks with a disambiguation; a translation without one answers it too.)</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <extracomment>Qt&apos;s own text: the entry fields&apos; context menu. Use the words of Qt&apos;s translation for your language, so Velmora reads like every other Qt program.</extracomment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <extracomment>Qt&apos;s own text: the entry fields&apos; context menu.</extracomment>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <extracomment>Qt&apos;s own text: the entry fields&apos; context menu.</extracomment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Qt&apos;s own text: the entry fields&apos; context menu.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <extracomment>Qt&apos;s own text: the entry fields&apos; context menu.</extracomment>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Qt&apos;s own text: the entry fields&apos; context menu.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Qt&apos;s own text: the entry fields&apos; context menu.</extracomment>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>Qt&apos;s own text: the button of a message box.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Qt&apos;s own text: the button that closes a dialog without its change.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>Qt&apos;s own text: the name of the Control key in shortcuts (Ctrl+C).</extracomment>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <extracomment>Qt&apos;s own text: the name of the Shift key in shortcuts.</extracomment>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Alt</source>
        <extracomment>Qt&apos;s own text: the name of the Alt key in shortcuts.</extracomment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Meta</source>
        <extracomment>Qt&apos;s own text: the name of the Meta key in shortcuts.</extracomment>
        <translation>Meta</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>Qt&apos;s own text: what joins the keys of a shortcut (Ctrl+C).</extracomment>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Qt&apos;s own text: the context menu of a selectable text, such as a message&apos;s.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <extracomment>Qt&apos;s own text: the context menu of a selectable text, such as a message&apos;s.</extracomment>
        <translation>&amp;Link-Adresse kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <extracomment>Qt&apos;s own text: the context menu of a selectable text, such as a message&apos;s.</extracomment>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>ResultSentence</name>
    <message>
        <source>mana %1</source>
        <translation>%1 Mana</translation>
    </message>
    <message>
        <source>mana not applicable</source>
        <translation>Mana entfällt</translation>
    </message>
    <message>
        <source>%1 minute a cast</source>
        <translation>%1 Minute je Zauber</translation>
    </message>
    <message>
        <source>%1 minutes a cast</source>
        <translation>%1 Minuten je Zauber</translation>
    </message>
    <message>
        <source>length a cast not applicable</source>
        <translation>Wirkdauer entfällt</translation>
    </message>
    <message>
        <source>%1 cast in 4 hours</source>
        <translation>%1 Zauber in 4 Stunden</translation>
    </message>
    <message>
        <source>%1 casts in 4 hours</source>
        <translation>%1 Zauber in 4 Stunden</translation>
    </message>
    <message>
        <source>casts in 4 hours not applicable</source>
        <translation>Zauber pro 4 Stunden entfallen</translation>
    </message>
    <message>
        <source>%1 minute in all</source>
        <translation>%1 Minute insgesamt</translation>
    </message>
    <message>
        <source>%1 minutes in all</source>
        <translation>%1 Minuten insgesamt</translation>
    </message>
    <message>
        <source>total time not applicable</source>
        <translation>Gesamtzeit entfällt</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, %5</source>
        <comment>spoken after a choice: the spell, then its mana, length, casts per 4 hours and total time</comment>
        <translation>%1: %2, %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>SpellUpSentence</name>
    <message>
        <source>Spell-up for %1: no spells chosen</source>
        <extracomment>Spoken for a spell-up with no spell chosen; %1 is the character&apos;s name.</extracomment>
        <translation>Spell-up für %1: keine Zauber gewählt</translation>
    </message>
    <message numerus="yes">
        <source>Spell-up for %1: %n spells, mana %2 in all</source>
        <extracomment>The start of a spell-up&apos;s sentence: %1 the character, %n the number of spells, %2 the mana of one cast of each, added up.</extracomment>
        <translation>
            <numerusform>Spell-up für %1: %n Zauber, insgesamt %2 Mana</numerusform>
            <numerusform>Spell-up für %1: %n Zauber, insgesamt %2 Mana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spell-up for %1: %n spells</source>
        <extracomment>As &quot;Spell-up for %1: %n spells, mana %2 in all&quot;, where no spell has a mana figure.</extracomment>
        <translation>
            <numerusform>Spell-up für %1: %n Zauber</numerusform>
            <numerusform>Spell-up für %1: %n Zauber</numerusform>
        </translation>
    </message>
    <message>
        <source>Spell-up for %1: 1 spell, mana %2 in all</source>
        <extracomment>&quot;Spell-up for %1: %n spells, mana %2 in all&quot; for a spell-up of one spell.</extracomment>
        <translation>Spell-up für %1: 1 Zauber, insgesamt %2 Mana</translation>
    </message>
    <message>
        <source>Spell-up for %1: 1 spell</source>
        <extracomment>&quot;Spell-up for %1: %n spells&quot; for a spell-up of one spell.</extracomment>
        <translation>Spell-up für %1: 1 Zauber</translation>
    </message>
    <message>
        <source>; first to end %1 in %2</source>
        <extracomment>Follows the spell-up&apos;s mana: %1 the spell that runs out first, %2 its length.</extracomment>
        <translation>; zuerst endet %1 in %2</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>; %1 cannot be computed: %2</source>
        <extracomment>A spell of the spell-up that cannot be computed: %1 the spell, %2 what went wrong.</extracomment>
        <translation>; %1 kann nicht berechnet werden: %2</translation>
    </message>
    <message>
        <source>Order of ends: %1</source>
        <extracomment>Lists a spell-up&apos;s spells in the order they run out; %1 is the list.</extracomment>
        <translation>Reihenfolge des Endens: %1</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>One spell of the order of ends: %1 the spell, %2 its length.</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two spells of the order of ends.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TimerWords</name>
    <message>
        <source>; </source>
        <extracomment>Joins the running timers said by the time-left key.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>A timer&apos;s name: the spell&apos;s description (%1) and the label the user gave it, a target or a character (%2): &quot;(307) Benediction for Ann&quot;.</extracomment>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Joins the days, hours, minutes and seconds of a time: &quot;1 hour 5 minutes&quot;.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>%1: recast in %2</source>
        <extracomment>A warning before a cast ends: the timer&apos;s name (%1), the time left in words (%2).</extracomment>
        <translation>%1: erneut zaubern in %2</translation>
    </message>
    <message>
        <source>%1: all casts end in %2</source>
        <extracomment>A warning before the last cast ends: the timer&apos;s name (%1), the time left (%2).
----------
A running timer for the end of all casts: its name (%1), the time left (%2).</extracomment>
        <translation>%1: alle Zauber enden in %2</translation>
    </message>
    <message>
        <source>%1: recast now</source>
        <extracomment>Said when a cast ends and the spell is to be cast again; %1 is the timer&apos;s name.</extracomment>
        <translation>%1: jetzt erneut zaubern</translation>
    </message>
    <message>
        <source>%1: all casts ended</source>
        <extracomment>Said when the last cast ends; %1 is the timer&apos;s name.</extracomment>
        <translation>%1: alle Zauber abgelaufen</translation>
    </message>
    <message>
        <source>%1, %2 late</source>
        <extracomment>An alert that comes late, after the computer slept: the sentence (%1) and how late it is in words (%2): &quot;...: recast now, 5 minutes late&quot;.</extracomment>
        <translation>%1, %2 zu spät</translation>
    </message>
    <message>
        <source>%1: recast %2 of %3 in %4</source>
        <extracomment>A running recast timer in the list: its name (%1), which recast (%2) of how many (%3), and the time left (%4, &quot;19:20&quot; or in words).</extracomment>
        <translation>%1: erneut zaubern (%2 von %3) in %4</translation>
    </message>
    <message>
        <source>%1: recast now (%2 of %3)</source>
        <extracomment>An ended recast timer, listed until dismissed: name (%1), its last recast (%2 of %3).</extracomment>
        <translation>%1: jetzt erneut zaubern (%2 von %3)</translation>
    </message>
    <message>
        <source>%1: cancelled</source>
        <extracomment>A timer the user cancelled, listed until dismissed; %1 is its name.</extracomment>
        <translation>%1: abgebrochen</translation>
    </message>
    <message>
        <source>No timer is running.</source>
        <extracomment>Said by the time-left key when no timer runs.</extracomment>
        <translation>Kein Timer läuft.</translation>
    </message>
    <message>
        <source>%1, the recast timer</source>
        <translation>%1, der Timer zum erneuten Zaubern</translation>
    </message>
    <message>
        <source>%1, the end of all casts</source>
        <extracomment>A timer named with its kind: the end of all casts; %1 is its name.</extracomment>
        <translation>%1, der Timer für das Ende aller Zauber</translation>
    </message>
    <message>
        <source>%1 is too large to hold timers</source>
        <extracomment>Why the timers cannot be kept, the %1 of the two sentences below; here %1 is the file.</extracomment>
        <translation>%1 ist zu groß für eine Datei mit Timern</translation>
    </message>
    <message>
        <source>The timers could not be saved: %1. They run on while Velmora is open, and saving is tried again at each change.</source>
        <extracomment>%1 is why, too large, or one of the reasons of velmora::ui::FileProblemWords.</extracomment>
        <translation>Die Timer konnten nicht gespeichert werden: %1. Sie laufen weiter, solange Velmora geöffnet ist, und bei jeder Änderung wird erneut gespeichert.</translation>
    </message>
    <message>
        <source>The timers cannot be kept for the next start: %1.</source>
        <extracomment>At start; %1 is why, too large, or one of the reasons of velmora::ui::FileProblemWords.</extracomment>
        <translation>Die Timer können nicht für den nächsten Start aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>No timer started: %1 timers are listed, the most Velmora keeps. Cancel or dismiss some in the Timers window first.</source>
        <extracomment>%1 is the most timers listed at once (500).</extracomment>
        <translation>Kein Timer gestartet: %1 Timer sind aufgeführt, mehr hält Velmora nicht. Brechen Sie zuerst im Fenster Timer einige ab oder entfernen Sie sie.</translation>
    </message>
</context>
<context>
    <name>velmora::ui::CharacterBook</name>
    <message>
        <source>%1 is too large to hold characters</source>
        <extracomment>Why the characters file cannot be used; %1 is the file.</extracomment>
        <translation>%1 ist zu groß für eine Figurendatei</translation>
    </message>
    <message>
        <source>The characters cannot be read: %1. Characters made now are not kept.</source>
        <extracomment>At the first use of the Character menu; %1 is why, too large, or one of the reasons of velmora::ui::FileProblemWords.</extracomment>
        <translation>Die Figuren können nicht gelesen werden: %1. Jetzt angelegte Figuren werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 was written by a later version of Velmora</source>
        <translation>%1 wurde von einer neueren Version von Velmora geschrieben</translation>
    </message>
    <message>
        <source>%1 is damaged</source>
        <translation>%1 ist beschädigt</translation>
    </message>
    <message>
        <source>The characters cannot be read: %1. The file is left as it is, and characters made now are not kept.</source>
        <extracomment>%1 is why: the file is damaged, or from a later version.</extracomment>
        <translation>Die Figuren können nicht gelesen werden: %1. Die Datei bleibt, wie sie ist, und jetzt angelegte Figuren werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>A character of the file could not be read and was left out.</source>
        <extracomment>At the first use of the Character menu: characters of the file that broke its rules were left out.</extracomment>
        <translation>Eine Figur der Datei konnte nicht gelesen werden und wurde ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>%n characters of the file could not be read and were left out.</source>
        <translation>
            <numerusform>%n Figur der Datei konnte nicht gelesen werden und wurde ausgelassen.</numerusform>
            <numerusform>%n Figuren der Datei konnten nicht gelesen werden und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A name is 1 to %1 characters that show as themselves, with no blank at either end.</source>
        <extracomment>%1 is the longest a name may be, in characters.</extracomment>
        <translation>Ein Name hat 1 bis %1 sichtbare Zeichen, ohne Leerzeichen am Anfang oder Ende.</translation>
    </message>
    <message>
        <source>There is already a character named %1.</source>
        <translation>Es gibt schon eine Figur namens %1.</translation>
    </message>
    <message>
        <source>Velmora keeps at most %1 characters.</source>
        <translation>Velmora speichert höchstens %1 Figuren.</translation>
    </message>
    <message>
        <source>The characters could not be saved: %1.</source>
        <extracomment>%1 is why the file cannot be used.</extracomment>
        <translation>Die Figuren konnten nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The characters could not be saved: %1. They are kept while Velmora is open, and saving is tried again at each change.</source>
        <extracomment>%1 is why, too large, or one of the reasons of velmora::ui::FileProblemWords.</extracomment>
        <translation>Die Figuren konnten nicht gespeichert werden: %1. Sie bleiben erhalten, solange Velmora geöffnet ist, und bei jeder Änderung wird erneut gespeichert.</translation>
    </message>
</context>
<context>
    <name>velmora::ui::FileProblemWords</name>
    <message>
        <source>%1 is a link or no folder, so it is not used</source>
        <extracomment>Why a file of Velmora&apos;s (the timers&apos; or the characters&apos;) cannot be used, the %1 of a sentence such as &quot;The timers could not be saved: %1.&quot;; here %1 is a folder or a file.</extracomment>
        <translation>%1 ist eine Verknüpfung oder kein Ordner und wird daher nicht verwendet</translation>
    </message>
    <message>
        <source>the folder %1 belongs to another user, so it is not used</source>
        <translation>der Ordner %1 gehört einem anderen Benutzer und wird daher nicht verwendet</translation>
    </message>
    <message>
        <source>others may write in the folder %1, so it is not used</source>
        <translation>andere dürfen in den Ordner %1 schreiben, daher wird er nicht verwendet</translation>
    </message>
    <message>
        <source>the folder %1 or a folder above it cannot be written</source>
        <translation>in den Ordner %1 oder einen Ordner darüber kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is a link, a folder or something else that is not a plain file</source>
        <translation>%1 ist eine Verknüpfung, ein Ordner oder etwas anderes als eine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the disk that holds %1 is full</source>
        <translation>der Datenträger mit %1 ist voll</translation>
    </message>
    <message>
        <source>the disk that holds %1 reported an error</source>
        <translation>der Datenträger mit %1 hat einen Fehler gemeldet</translation>
    </message>
</context>
<context>
    <name>velmora::ui::ResultLabel</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>velmora::ui::TimerKeeper</name>
    <message>
        <source>The timers kept from the last run could not be read, so they are lost.</source>
        <extracomment>The file that keeps the timers from one run of Velmora to the next was damaged.</extracomment>
        <translation>Die beim letzten Mal behaltenen Timer konnten nicht gelesen werden und sind verloren.</translation>
    </message>
    <message>
        <source>1 timer kept from the last run.</source>
        <translation>1 Timer vom letzten Mal behalten.</translation>
    </message>
    <message>
        <source>%1 timers kept from the last run.</source>
        <translation>%1 Timer vom letzten Mal behalten.</translation>
    </message>
    <message>
        <source>1 kept timer could not be read and is lost.</source>
        <translation>1 behaltener Timer konnte nicht gelesen werden und ist verloren.</translation>
    </message>
    <message>
        <source>%1 kept timers could not be read and are lost.</source>
        <translation>%1 behaltene Timer konnten nicht gelesen werden und sind verloren.</translation>
    </message>
    <message>
        <source>Desktop notifications are not available: alerts are shown and spoken here.</source>
        <extracomment>Shown once in the Timers window when the desktop shows no notifications.</extracomment>
        <translation>Desktop-Benachrichtigungen sind nicht verfügbar: Hinweise werden hier gezeigt und gesprochen.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>An alert (%1) followed by the news that the desktop shows no notifications (%2).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The timers are saved again.</source>
        <extracomment>Said when the timers, which could not be saved, have been saved after all.</extracomment>
        <translation>Die Timer werden wieder gespeichert.</translation>
    </message>
</context>
<context>
    <name>velmora::ui::frmAbout</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title until it is loaded; never seen, load() replaces it.</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Application Title</source>
        <extracomment>The title&apos;s design text; never seen, load() replaces it with the program&apos;s name.</extracomment>
        <translation>Programmtitel</translation>
    </message>
    <message>
        <source>Version</source>
        <extracomment>The version line&apos;s design text; never seen, load() replaces it.</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Helps to determine how long spells will last</source>
        <extracomment>What the program is for, one line under its name and version. It must fit about 199 pixels in the window&apos;s font, left of the picture.</extracomment>
        <translation>Berechnet, wie lange Zauber wirken</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About window&apos;s only button, which closes it (as Enter and Esc do).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About window&apos;s title; %1 is the program&apos;s name, Velmora.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <extracomment>%1, %2 and %3 are the major, minor and revision numbers: Version 3.5.1.</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <comment>About window, spoken on opening: title, version, description</comment>
        <translation>%1, %2. %3</translation>
    </message>
    <message>
        <source>Hourglass over a ring of runes</source>
        <translation>Sanduhr über einem Runenring</translation>
    </message>
</context>
<context>
    <name>velmora::ui::frmCharacterName</name>
    <message>
        <source>Name</source>
        <extracomment>What a screen reader calls the character&apos;s name field, without the caption&apos;s colon.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <extracomment>The caption of the character&apos;s name; the ampersand marks the access key.</extracomment>
        <translation>&amp;Name:</translation>
    </message>
</context>
<context>
    <name>velmora::ui::frmSpell</name>
    <message>
        <source>Spell:</source>
        <extracomment>The caption above the chosen spell&apos;s description. Every caption of the main window must fit its place in the window&apos;s font, which is about as wide as the English text: the translation test measures each one.</extracomment>
        <translation>Zauber:</translation>
    </message>
    <message>
        <source>Spell</source>
        <extracomment>What a screen reader calls the spell&apos;s description, before its text.</extracomment>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Circle Level:</source>
        <extracomment>The caption above the circle level entry field.</extracomment>
        <translation>Zirkelstufe:</translation>
    </message>
    <message>
        <source>Circle Level</source>
        <extracomment>What a screen reader calls the circle level entry field.</extracomment>
        <translation>Zirkelstufe</translation>
    </message>
    <message>
        <source>Casts / 4 Hours:</source>
        <extracomment>The caption of the result: how many casts of the spell fill four hours.</extracomment>
        <translation>Zauber / 4 Std.:</translation>
    </message>
    <message>
        <source>Casts / 4 Hours</source>
        <extracomment>What a screen reader calls the result of casts per four hours, before its number.</extracomment>
        <translation>Zauber pro 4 Stunden</translation>
    </message>
    <message>
        <source>Casts:</source>
        <extracomment>The caption above the entry field for the number of casts.</extracomment>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Casts</source>
        <extracomment>What a screen reader calls the entry field for the number of casts.</extracomment>
        <translation>Anzahl der Zauber</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <extracomment>The caption of the result: the time all the casts take together.</extracomment>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Total Time</source>
        <extracomment>What a screen reader calls the total time result, before its number.</extracomment>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>The unit after a number of minutes: the total time, the length per cast.</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Mana / Cast:</source>
        <extracomment>The caption of the result: the mana one cast costs.</extracomment>
        <translation>Manakosten:</translation>
    </message>
    <message>
        <source>Mana / Cast</source>
        <extracomment>What a screen reader calls the mana result, before its number.</extracomment>
        <translation>Manakosten</translation>
    </message>
    <message>
        <source>Length / Cast:</source>
        <extracomment>The caption of the result: how many minutes one cast lasts.</extracomment>
        <translation>Wirkdauer:</translation>
    </message>
    <message>
        <source>Length / Cast</source>
        <extracomment>What a screen reader calls the length result, before its number.</extracomment>
        <translation>Wirkdauer</translation>
    </message>
    <message>
        <source>&amp;Spells</source>
        <extracomment>The menu of all spells. Its submenus (&quot;Cleric Circle (&amp;300&apos;s)&quot;) and the spells in them are names in the game, the same in every language, so they are not offered for translation. The ampersand marks the access key (Alt with the next letter); it must differ from the About menu&apos;s.</extracomment>
        <translation>&amp;Zauber</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>The menu bar&apos;s command that opens the About window. The ampersand marks the access key; it must differ from the Spells menu&apos;s.</extracomment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Spell Description</source>
        <extracomment>Shown where the chosen spell&apos;s description goes, until a spell is chosen. It wraps inside a box of two lines of about 110 pixels.</extracomment>
        <translation>Zauberbeschreibung</translation>
    </message>
    <message>
        <source>Repeat the last result</source>
        <translation>Letztes Ergebnis wiederholen</translation>
    </message>
    <message>
        <source>Copy the last result</source>
        <translation>Letztes Ergebnis kopieren</translation>
    </message>
    <message>
        <source>No spell has been chosen yet.</source>
        <translation>Es wurde noch kein Zauber gewählt.</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
    <message>
        <source>N/A</source>
        <extracomment>Shown in a result field for a result the spell does not have (&quot;not applicable&quot;); keep it about as short.</extracomment>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Track this cast...</source>
        <extracomment>In the entry fields&apos; context menu and on Ctrl+T: start timers for the cast of the last result.</extracomment>
        <translation>Diesen Zauber verfolgen …</translation>
    </message>
    <message>
        <source>Show the timers</source>
        <extracomment>In the entry fields&apos; context menu and on Ctrl+Shift+T: open the Timers window.</extracomment>
        <translation>Timer anzeigen</translation>
    </message>
    <message>
        <source>Say the time left</source>
        <translation>Restzeit ansagen</translation>
    </message>
    <message>
        <source>%1 lasts no time that a timer could track.</source>
        <extracomment>Said by Ctrl+T after a result whose cast lasts no time; %1 is the spell&apos;s description.</extracomment>
        <translation>%1 dauert keine Zeit, die ein Timer verfolgen könnte.</translation>
    </message>
    <message>
        <source>No timer started.</source>
        <extracomment>Said when the Track a Cast window closes with no timer chosen.</extracomment>
        <translation>Kein Timer gestartet.</translation>
    </message>
    <message>
        <source>Tracking %1.</source>
        <extracomment>Said when timers start; %1 is each of them with its time left.</extracomment>
        <translation>Verfolgt: %1.</translation>
    </message>
    <message>
        <source>Open the Spells menu</source>
        <translation>Menü Zauber öffnen</translation>
    </message>
    <message>
        <source>The entries have changed since the last choice. Choose a spell again for their result.</source>
        <extracomment>Said by the repeat and copy keys when an entry field has changed since the last choice, whose result the window still shows.</extracomment>
        <translation>Die Eingaben haben sich seit der letzten Wahl geändert. Wählen Sie erneut einen Zauber, um ihr Ergebnis zu erhalten.</translation>
    </message>
    <message>
        <source>The last choice could not be computed: nothing was copied.</source>
        <extracomment>Said by the copy key after a choice that could not be computed.</extracomment>
        <translation>Die letzte Wahl ließ sich nicht berechnen: Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The main window&apos;s title while a character is chosen; %1 is its name.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>&amp;Character</source>
        <extracomment>The menu of the player&apos;s characters. The ampersand marks the access key (Alt with the next letter); it must differ from the Spells and About menus&apos;.</extracomment>
        <translation>&amp;Figur</translation>
    </message>
    <message>
        <source>Say the spell-up</source>
        <extracomment>On Ctrl+Shift+P: say the chosen character&apos;s spell-up.</extracomment>
        <translation>Spell-up ansagen</translation>
    </message>
    <message>
        <source>Track the spell-up</source>
        <extracomment>On Ctrl+Shift+R: start timers for every spell of the chosen character&apos;s spell-up.</extracomment>
        <translation>Spell-up verfolgen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Figuren</translation>
    </message>
    <message>
        <source>&amp;New character...</source>
        <extracomment>In the Character menu: make a character of the entries now in the fields.</extracomment>
        <translation>&amp;Neue Figur...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <extracomment>In the Character menu: give the chosen character another name.</extracomment>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Forget this character</source>
        <extracomment>In the Character menu: remove the chosen character and its spell-up.</extracomment>
        <translation>Diese Figur &amp;vergessen</translation>
    </message>
    <message>
        <source>&amp;Spell-up...</source>
        <extracomment>In the Character menu: the window that chooses the chosen character&apos;s spell-up.</extracomment>
        <translation>&amp;Spell-up...</translation>
    </message>
    <message>
        <source>%1: circle level %2, casts %3</source>
        <extracomment>Said when a character is chosen: its name, circle level and casts.</extracomment>
        <translation>%1: Zirkelstufe %2, Anzahl %3</translation>
    </message>
    <message>
        <source>New Character</source>
        <extracomment>The title of the window that names a new character.</extracomment>
        <translation>Neue Figur</translation>
    </message>
    <message>
        <source>No character is chosen. Choose one in the Character menu, or make one.</source>
        <extracomment>Said by the spell-up keys and the Character menu while no character is chosen.</extracomment>
        <translation>Keine Figur gewählt. Wählen Sie eine im Menü Figur oder legen Sie eine an.</translation>
    </message>
    <message>
        <source>Rename Character</source>
        <extracomment>The title of the window that renames the chosen character.</extracomment>
        <translation>Figur umbenennen</translation>
    </message>
    <message>
        <source>Forget this character</source>
        <extracomment>Asks before a character is forgotten; %1 is its name.</extracomment>
        <translation>Diese Figur vergessen</translation>
    </message>
    <message>
        <source>Forget %1 and its spell-up?</source>
        <translation>%1 und den Spell-up der Figur vergessen?</translation>
    </message>
    <message>
        <source>%1 forgotten.</source>
        <extracomment>Said when a character has been forgotten; %1 is its name.</extracomment>
        <translation>%1 vergessen.</translation>
    </message>
    <message>
        <source>Nothing of the spell-up for %1 can be tracked.</source>
        <extracomment>Said by the spell-up&apos;s track key when none of its spells has a time to track; %1 is the character.</extracomment>
        <translation>Vom Spell-up für %1 lässt sich nichts verfolgen.</translation>
    </message>
</context>
<context>
    <name>velmora::ui::frmSpellUp</name>
    <message>
        <source>Spell-up for %1</source>
        <extracomment>The Spell-up window&apos;s title; %1 is the character&apos;s name.</extracomment>
        <translation>Spell-up für %1</translation>
    </message>
    <message>
        <source>Circle level %1, casts %2</source>
        <extracomment>Above the spell-up&apos;s list: the entries its figures are computed for.</extracomment>
        <translation>Zirkelstufe %1, Anzahl %2</translation>
    </message>
    <message>
        <source>Spells of the spell-up</source>
        <extracomment>What a screen reader calls the list of spells to check for the spell-up.</extracomment>
        <translation>Zauber des Spell-ups</translation>
    </message>
    <message>
        <source>Spell</source>
        <extracomment>The spell-up list&apos;s columns.</extracomment>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Mana</source>
        <translation>Mana</translation>
    </message>
    <message>
        <source>Minutes a cast</source>
        <translation>Minuten je Zauber</translation>
    </message>
    <message>
        <source>Casts in 4 hours</source>
        <translation>Zauber in 4 Stunden</translation>
    </message>
    <message>
        <source>&amp;Track the spell-up</source>
        <extracomment>Starts timers for every spell of the spell-up; the ampersand marks the access key.</extracomment>
        <translation>Spell-up &amp;verfolgen</translation>
    </message>
    <message>
        <source>cannot be computed</source>
        <extracomment>In the spell-up list, for a spell that cannot be computed at these entries.</extracomment>
        <translation>nicht berechenbar</translation>
    </message>
</context>
<context>
    <name>velmora::ui::frmTimers</name>
    <message>
        <source>Velmora Timers</source>
        <extracomment>The title of the window that lists the tracked timers.</extracomment>
        <translation>Velmora-Timer</translation>
    </message>
    <message>
        <source>Last alert: %1</source>
        <extracomment>The last alert, under the list of timers; %1 is its sentence.</extracomment>
        <translation>Letzter Hinweis: %1</translation>
    </message>
    <message>
        <source>&amp;Timers, the soonest first:</source>
        <extracomment>The caption above the list of timers; the ampersand marks its access key.</extracomment>
        <translation>&amp;Timer, der nächste zuerst:</translation>
    </message>
    <message>
        <source>Timers</source>
        <extracomment>What a screen reader calls the list of timers.</extracomment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>No timers. Choose a spell in the main window, then press Ctrl+T to track it.</source>
        <extracomment>Shown under the empty list while no timer is tracked.</extracomment>
        <translation>Keine Timer. Wählen Sie im Hauptfenster einen Zauber und drücken Sie Strg+T, um ihn zu verfolgen.</translation>
    </message>
    <message>
        <source>&amp;Cancel Timer</source>
        <extracomment>Stops the chosen running timer (it stays listed); the ampersand marks the access key.</extracomment>
        <translation>Timer a&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>Starts the chosen timer again from now.</extracomment>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <extracomment>Takes an ended or cancelled timer off the list.</extracomment>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes the Timers window; the timers go on running.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <extracomment>Said when the user cancels a timer; %1 is the timer with its kind.</extracomment>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <source>Restarted: %1</source>
        <extracomment>Said when the user restarts a timer; %1 is how it now stands in the list.</extracomment>
        <translation>Neu gestartet: %1</translation>
    </message>
    <message>
        <source>Dismissed: %1</source>
        <extracomment>Said when the user takes a timer off the list; %1 is the timer with its kind.</extracomment>
        <translation>Entfernt: %1</translation>
    </message>
    <message>
        <source>%1 is not running: there is nothing to cancel.</source>
        <extracomment>Said when the chosen timer cannot be cancelled because it has ended or was cancelled; %1 is the timer with its kind.</extracomment>
        <translation>%1 läuft nicht: es gibt nichts abzubrechen.</translation>
    </message>
    <message>
        <source>%1 is still running: cancel it first.</source>
        <extracomment>Said when the chosen timer cannot be dismissed because it still runs; %1 is the timer with its kind.</extracomment>
        <translation>%1 läuft noch: brechen Sie ihn zuerst ab.</translation>
    </message>
</context>
<context>
    <name>velmora::ui::frmTrack</name>
    <message>
        <source>No warning</source>
        <extracomment>The warning&apos;s minutes box at 0: no warning before the end.</extracomment>
        <translation>Keine Warnung</translation>
    </message>
    <message>
        <source> min before</source>
        <extracomment>After the number of minutes of a warning (&quot;1 min before&quot;).</extracomment>
        <translation> Min. vorher</translation>
    </message>
    <message>
        <source>Track a Cast</source>
        <extracomment>The title of the window that starts timers for a cast.</extracomment>
        <translation>Zauber verfolgen</translation>
    </message>
    <message>
        <source>%1, %2 a cast</source>
        <extracomment>The cast to track: the spell (%1) and the length of one cast in words (%2).</extracomment>
        <translation>%1, %2 pro Zauber</translation>
    </message>
    <message>
        <source>%1, %2 in all</source>
        <extracomment>Added to the cast to track: the time of all casts in words (%2).</extracomment>
        <translation>%1, %2 insgesamt</translation>
    </message>
    <message>
        <source>Label, a target or character (optional)</source>
        <extracomment>What a screen reader calls the label field: an optional target or character name.</extracomment>
        <translation>Bezeichnung, ein Ziel oder eine Figur (freiwillig)</translation>
    </message>
    <message>
        <source>&amp;Label (target or character):</source>
        <extracomment>The caption of the optional label; the ampersand marks the access key.</extracomment>
        <translation>&amp;Bezeichnung (Ziel oder Figur):</translation>
    </message>
    <message>
        <source>&amp;Recast at the end of each cast</source>
        <extracomment>Whether to be told at the end of each cast; the ampersand marks the access key.</extracomment>
        <translation>Am Ende jedes Zaubers e&amp;rneut zaubern</translation>
    </message>
    <message>
        <source>&amp;Warning before each recast:</source>
        <extracomment>The caption of the warning before each recast.</extracomment>
        <translation>&amp;Warnung vor jedem erneuten Zaubern:</translation>
    </message>
    <message>
        <source>&amp;End of all casts</source>
        <extracomment>Whether to be told when all casts have ended; the ampersand marks the access key.</extracomment>
        <translation>&amp;Ende aller Zauber</translation>
    </message>
    <message>
        <source>Warnin&amp;g before the end:</source>
        <extracomment>The caption of the warning before the end of all casts.</extracomment>
        <translation>Warnun&amp;g vor dem Ende:</translation>
    </message>
    <message>
        <source>&amp;Track</source>
        <extracomment>The button that starts the timers.</extracomment>
        <translation>&amp;Verfolgen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The button that closes the window without starting a timer (Esc).</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Play a &amp;sound</source>
        <extracomment>Whether this cast&apos;s warnings and ends also sound; the ampersand marks the access key.</extracomment>
        <translation>&amp;Ton abspielen</translation>
    </message>
    <message>
        <source>Play a sound</source>
        <extracomment>What a screen reader calls the sound check box.</extracomment>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Warning before each recast</source>
        <extracomment>What a screen reader calls the warning before each recast (no colon).</extracomment>
        <translation>Warnung vor jedem erneuten Zaubern</translation>
    </message>
    <message>
        <source>Warning before the end</source>
        <extracomment>What a screen reader calls the warning before the end of all casts (no colon).</extracomment>
        <translation>Warnung vor dem Ende</translation>
    </message>
</context>
</TS>
