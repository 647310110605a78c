<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Activity</name>
    <message>
        <source>The configuration store %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de configuración %1: %2</translation>
    </message>
    <message>
        <source>The configuration store %1 holds no captions</source>
        <translation>El archivo de configuración %1 no tiene textos</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>Caption row %1 of %2 is missing: the store holds %3</source>
        <translation>Falta la fila de texto %1 de %2: el archivo tiene %3</translation>
    </message>
    <message>
        <source>Caption row %1 of %2 has no text</source>
        <translation>La fila de texto %1 de %2 no tiene texto</translation>
    </message>
    <message>
        <source>This activity cannot start: its study list could not be read (%1).
Please start it again from the main program.</source>
        <translation>Esta actividad no puede empezar: no se pudo leer su lista de estudio.
Vuelva a abrirla desde el programa principal.</translation>
    </message>
    <message>
        <source>this activity</source>
        <translation>esta actividad</translation>
    </message>
    <message>
        <source>Sorry but you are using an older version of %1 and it is not compatible with the other modules. Please download a  FREE update from %2.</source>
        <translation>Lo sentimos, pero está usando una versión antigua de %1, que no es compatible con los demás módulos. Descargue una actualización GRATUITA desde %2.</translation>
    </message>
    <message>
        <source>Sorry, your result could not be saved.</source>
        <translation>Lo sentimos, no se pudo guardar su resultado.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>: the source is not a file</source>
        <translation>: el origen no es un archivo</translation>
    </message>
    <message>
        <source>Cannot copy %1 to %2</source>
        <translation>No se puede copiar %1 en %2</translation>
    </message>
    <message>
        <source>: the target is a folder</source>
        <translation>: el destino es una carpeta</translation>
    </message>
    <message>
        <source>: the target already exists</source>
        <translation>: el destino ya existe</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot copy the folder %1 to %2</source>
        <translation>No se puede copiar la carpeta %1 en %2</translation>
    </message>
    <message>
        <source>: no such folder</source>
        <translation>: la carpeta no existe</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>: a file of that name is in the way</source>
        <translation>: ya hay un archivo con ese nombre</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>No se puede cambiar el nombre de &quot;%1&quot; a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; is not safe to use: %2</source>
        <translation>No es seguro usar la carpeta temporal &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is a link or not a folder</source>
        <translation>es un enlace o no es una carpeta</translation>
    </message>
    <message>
        <source>Cannot open the temporary folder &quot;%1&quot;</source>
        <translation>No se puede abrir la carpeta temporal &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot check the temporary folder &quot;%1&quot;</source>
        <translation>No se puede comprobar la carpeta temporal &quot;%1&quot;</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>Cannot create the temporary folder &quot;%1&quot;</source>
        <translation>No se puede crear la carpeta temporal &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Lessondesk</name>
    <message>
        <source>The %1 picture in %2 cannot be read.</source>
        <translation>No se puede leer la imagen %1 de %2.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>The program %1 cannot be started.</source>
        <translation>No se puede iniciar el programa %1.</translation>
    </message>
    <message>
        <source>The subject %1 holds a phrase or translation longer than %2 characters, which the activities cannot show:</source>
        <translation>El tema %1 contiene una frase o traducción de más de %2 caracteres, que las actividades no pueden mostrar:</translation>
    </message>
    <message>
        <source>The window cannot be painted now.</source>
        <translation>La ventana no se puede dibujar ahora.</translation>
    </message>
    <message>
        <source>Copyright © 2026 Dravolin. All rights reserved.</source>
        <translation>Copyright © 2026 Dravolin. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>The folder store %1 does not exist.</source>
        <translation>El archivo de la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The folder store %1 could not be deleted: %2</source>
        <translation>No se pudo borrar el archivo de la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>No se pudo borrar %1: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a user store: it lacks %2</source>
        <translation>El archivo &quot;%1&quot; no es una lista de usuarios: le falta %2</translation>
    </message>
    <message>
        <source>The template &quot;%1&quot; cannot serve as a user store: %2</source>
        <translation>La plantilla &quot;%1&quot; no sirve como lista de usuarios: %2</translation>
    </message>
    <message>
        <source>Please report the following message to %1:

Error creating the APP DATA FOLDER. The App Data folder does not exist</source>
        <translation>Comunique el siguiente mensaje a %1:

Error al crear la CARPETA DE DATOS DE LA APLICACIÓN. La carpeta de datos de la aplicación no existe</translation>
    </message>
    <message>
        <source>Lessondesk cannot start: its interface texts cannot be read from
%1

%2

Please install the program again.</source>
        <translation>Lessondesk no puede iniciarse: no se pueden leer sus textos de la interfaz en
%1

%2

Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>The table of interface texts is empty.</source>
        <translation>La tabla de textos de la interfaz está vacía.</translation>
    </message>
    <message>
        <source>the table holds 1 row.</source>
        <translation>la tabla tiene 1 fila.</translation>
    </message>
    <message>
        <source>the table holds %1 rows.</source>
        <translation>la tabla tiene %1 filas.</translation>
    </message>
    <message>
        <source>its row holds no text.</source>
        <translation>su fila no tiene texto.</translation>
    </message>
    <message>
        <source>Interface text %1 is missing: %2</source>
        <translation>Falta el texto de la interfaz %1: %2</translation>
    </message>
    <message>
        <source>The list of users is in use by another program (an activity saving a result), so nothing was deleted. Please close the activity and try again.</source>
        <translation>Otro programa está usando la lista de usuarios (una actividad que guarda un resultado), así que no se ha borrado nada. Cierre la actividad y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The user %1 is no longer in the user store &quot;%2&quot;</source>
        <translation>El usuario %1 ya no está en la lista de usuarios &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The user store &quot;%1&quot; is read-only</source>
        <translation>La lista de usuarios &quot;%1&quot; es de solo lectura</translation>
    </message>
    <message>
        <source>The subject store %1 names no edition.</source>
        <translation>El archivo del tema %1 no indica ninguna edición.</translation>
    </message>
    <message>
        <source>%1 has no table of custom subjects.</source>
        <translation>%1 no tiene tabla de temas personalizados.</translation>
    </message>
    <message>
        <source>The folder cannot be made: the template &quot;%1&quot; cannot be used (%2). Please install the program again.</source>
        <translation>No se puede crear la carpeta: la plantilla &quot;%1&quot; no se puede usar (%2). Vuelva a instalar el programa.</translation>
    </message>
</context>
<context>
    <name>MsgYesNo</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Popper</name>
    <message>
        <source>Desert</source>
        <translation>Desierto</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No print job was started.</source>
        <translation>No se inició ningún trabajo de impresión.</translation>
    </message>
    <message>
        <source>The print job could not be started on &quot;%1&quot;.</source>
        <translation>No se pudo iniciar el trabajo de impresión en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The print job could not be finished.</source>
        <translation>No se pudo terminar el trabajo de impresión.</translation>
    </message>
</context>
<context>
    <name>Sheetout</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation>&amp;Tamaño de letra</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de ejercicios</translation>
    </message>
</context>
<context>
    <name>Snake</name>
    <message>
        <source>life %1</source>
        <translation>vida %1</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>The store &quot;%1&quot; is closed</source>
        <translation>El archivo de datos &quot;%1&quot; está cerrado</translation>
    </message>
    <message>
        <source>Statement failed on store</source>
        <translation>Falló una instrucción en el archivo de datos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; failed on store</source>
        <translation>&quot;%1&quot; falló en el archivo de datos</translation>
    </message>
    <message>
        <source>Cannot open store</source>
        <translation>No se puede abrir el archivo de datos</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot create store &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo de datos &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>A script failed on store</source>
        <translation>Falló un guion en el archivo de datos</translation>
    </message>
    <message>
        <source>Cannot use store</source>
        <translation>No se puede usar el archivo de datos</translation>
    </message>
    <message>
        <source>the file is not a store of this program</source>
        <translation>el archivo no es un archivo de datos de este programa</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>the file cannot be reached; check that it is there and that you may read it</source>
        <translation>no se puede acceder al archivo; compruebe que está en su sitio y que tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>the file or its folder cannot be written</source>
        <translation>no se puede escribir en el archivo ni en su carpeta</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>no se pudo leer o escribir en el disco</translation>
    </message>
    <message>
        <source>another program is using the file; try again in a moment</source>
        <translation>otro programa está usando el archivo; vuelva a intentarlo dentro de un momento</translation>
    </message>
</context>
</TS>
