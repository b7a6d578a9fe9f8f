<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
</context>
</TS>
