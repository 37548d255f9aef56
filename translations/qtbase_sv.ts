<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
  <context>
    <name>QAbstractFileIconProvider</name>
    <message>
      <source>Drive</source>
      <translation>Enhet</translation>
    </message>
    <message>
      <source>File</source>
      <translation>Fil</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Mapp</translation>
    </message>
    <message>
      <source>Unknown</source>
      <translation>Okänd</translation>
    </message>
  </context>
  <context>
    <name>QFileDialog</name>
    <message>
      <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
      <translation>%1
Mappen hittades inte.
Kontrollera att namnet stämmer.</translation>
    </message>
    <message>
      <source>%1 already exists.
Do you want to replace it?</source>
      <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
    <message>
      <source>&amp;Delete</source>
      <translation>&amp;Ta bort</translation>
    </message>
    <message>
      <source>&amp;New Folder</source>
      <translation>&amp;Ny mapp</translation>
    </message>
    <message>
      <source>&amp;Open</source>
      <translation>&amp;Öppna</translation>
    </message>
    <message>
      <source>&amp;Rename</source>
      <translation>&amp;Byt namn</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Spara</translation>
    </message>
    <message>
      <source>'%1' is write protected.
Do you want to delete it anyway?</source>
      <translation>”%1” är skrivskyddad.
Vill du ta bort den ändå?</translation>
    </message>
    <message>
      <source>Are you sure you want to delete '%1'?</source>
      <translation>Vill du verkligen ta bort ”%1”?</translation>
    </message>
    <message>
      <source>Back</source>
      <translation>Bakåt</translation>
    </message>
    <message>
      <source>Could not delete directory.</source>
      <translation>Mappen kunde inte tas bort.</translation>
    </message>
    <message>
      <source>Create New Folder</source>
      <translation>Skapa ny mapp</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Ta bort</translation>
    </message>
    <message>
      <source>Detail View</source>
      <translation>Detaljvy</translation>
    </message>
    <message>
      <source>File &amp;name:</source>
      <translation>Fil&amp;namn:</translation>
    </message>
    <message>
      <source>Files</source>
      <translation>Filer</translation>
    </message>
    <message>
      <source>Files of type:</source>
      <translation>Filtyp:</translation>
    </message>
    <message>
      <source>Forward</source>
      <translation>Framåt</translation>
    </message>
    <message>
      <source>List View</source>
      <translation>Listvy</translation>
    </message>
    <message>
      <source>Look in:</source>
      <translation>Sök i:</translation>
    </message>
    <message>
      <source>New Folder</source>
      <translation>Ny mapp</translation>
    </message>
    <message>
      <source>Parent Directory</source>
      <translation>Överordnad mapp</translation>
    </message>
    <message>
      <source>Recent Places</source>
      <translation>Senaste platser</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>Ta bort</translation>
    </message>
    <message>
      <source>Show </source>
      <translation>Visa </translation>
    </message>
    <message>
      <source>Show &amp;hidden files</source>
      <translation>Visa &amp;dolda filer</translation>
    </message>
    <message>
      <source>Sidebar</source>
      <translation>Sidofält</translation>
    </message>
  </context>
  <context>
    <name>QFileSystemModel</name>
    <message>
      <source>Computer</source>
      <translation>Dator</translation>
    </message>
    <message>
      <source>Date Modified</source>
      <translation>Ändrad</translation>
    </message>
    <message>
      <source>Name</source>
      <translation>Namn</translation>
    </message>
    <message>
      <source>Size</source>
      <translation>Storlek</translation>
    </message>
    <message>
      <source>Type</source>
      <translation>Typ</translation>
    </message>
  </context>
  <context>
    <name>QGnomeTheme</name>
    <message>
      <source>&amp;Cancel</source>
      <translation>&amp;Avbryt</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Spara</translation>
    </message>
  </context>
  <context>
    <name>QIODevice</name>
    <message>
      <source>No space left on device</source>
      <translation>Det finns inget utrymme kvar på enheten</translation>
    </message>
    <message>
      <source>No such file or directory</source>
      <translation>Filen eller mappen finns inte</translation>
    </message>
    <message>
      <source>Permission denied</source>
      <translation>Åtkomst nekas</translation>
    </message>
  </context>
  <context>
    <name>QLineEdit</name>
    <message>
      <source>&amp;Copy</source>
      <translation>&amp;Kopiera</translation>
    </message>
    <message>
      <source>&amp;Paste</source>
      <translation>Klistra &amp;in</translation>
    </message>
    <message>
      <source>&amp;Redo</source>
      <translation>&amp;Gör om</translation>
    </message>
    <message>
      <source>&amp;Undo</source>
      <translation>&amp;Ångra</translation>
    </message>
    <message>
      <source>Cu&amp;t</source>
      <translation>Klipp &amp;ut</translation>
    </message>
    <message>
      <source>Delete</source>
      <translation>Ta bort</translation>
    </message>
    <message>
      <source>Select All</source>
      <translation>Markera allt</translation>
    </message>
  </context>
  <context>
    <name>QPlatformTheme</name>
    <message>
      <source>&amp;No</source>
      <translation>&amp;Nej</translation>
    </message>
    <message>
      <source>&amp;Yes</source>
      <translation>&amp;Ja</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Avbryt</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Öppna</translation>
    </message>
    <message>
      <source>Save</source>
      <translation>Spara</translation>
    </message>
  </context>
  <context>
    <name>QSaveFile</name>
    <message>
      <source>Existing file %1 is not writable</source>
      <translation>Det går inte att skriva till filen %1</translation>
    </message>
    <message>
      <source>Filename refers to a directory</source>
      <translation>Filnamnet syftar på en mapp</translation>
    </message>
  </context>
</TS>
