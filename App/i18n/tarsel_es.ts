<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Tarsel</name>
    <message>
        <source>Write access</source>
        <translation>Acceso de escritura</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Lectura y escritura</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Read &amp; Write</source>
        <translation>Lectura y escritura</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Cambiando</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabajando</translation>
    </message>
    <message>
        <source>Storage used</source>
        <translation>Almacenamiento usado</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por ciento</translation>
    </message>
    <message>
        <source>Switching…</source>
        <translation>Cambiando…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Show this drive in the file manager</source>
        <translation>Mostrar esta unidad en el gestor de archivos</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Expulsando…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Safely eject this drive</source>
        <translation>Expulsar esta unidad de forma segura</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 libres</translation>
    </message>
    <message>
        <source>total</source>
        <translation>en total</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>%1% used</source>
        <translation>%1% usado</translation>
    </message>
    <message>
        <source>Free space shows once the drive is mounted.</source>
        <translation>El espacio libre se muestra cuando la unidad está montada.</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Usado %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Libre %1</translation>
    </message>
    <message>
        <source>Eject %1</source>
        <translation>Expulsar %1</translation>
    </message>
    <message>
        <source>Copy Device Identifier</source>
        <translation>Copiar identificador del dispositivo</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>%1 drives</source>
        <translation>%1 unidades</translation>
    </message>
    <message>
        <source>Plug in a drive or SD card</source>
        <translation>Conecta una unidad o una tarjeta SD</translation>
    </message>
    <message>
        <source>Phones &amp; cameras</source>
        <translation>Teléfonos y cámaras</translation>
    </message>
    <message>
        <source>Plug in an iPhone with its cable</source>
        <translation>Conecta un iPhone con su cable</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>En este ordenador</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>Tab: the drive&apos;s files</extracomment>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>Tab: the drive&apos;s overview</extracomment>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Plug in a drive</source>
        <translation>Conecta una unidad</translation>
    </message>
    <message>
        <source>Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.</source>
        <translation>Tarsel está escuchando. Cualquier unidad de Windows (NTFS) se abre con lectura y escritura en cuanto la conectas.</translation>
    </message>
    <message>
        <source>USB sticks</source>
        <translation>Memorias USB</translation>
    </message>
    <message>
        <source>SSDs &amp; hard drives</source>
        <translation>SSD y discos duros</translation>
    </message>
    <message>
        <source>SD cards</source>
        <translation>Tarjetas SD</translation>
    </message>
    <message>
        <source>Tarsel also lives in your system tray, so you can close this window and keep working.</source>
        <translation>Tarsel también vive en la bandeja del sistema, así que puedes cerrar esta ventana y seguir trabajando.</translation>
    </message>
    <message>
        <source>Finishing the update</source>
        <translation>Terminando la actualización</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Detalles: </translation>
    </message>
    <message>
        <source>Force Eject</source>
        <translation>Forzar expulsión</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forzar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Refresh Drives</source>
        <translation>Actualizar unidades</translation>
    </message>
    <message>
        <source>Tarsel Setup Guide</source>
        <translation>Guía de configuración de Tarsel</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation>Contactar con soporte…</translation>
    </message>
    <message>
        <source>Quit Tarsel</source>
        <translation>Salir de Tarsel</translation>
    </message>
    <message>
        <source>Switching to read &amp; write…</source>
        <translation>Cambiando a lectura y escritura…</translation>
    </message>
    <message>
        <source>Switching to read-only…</source>
        <translation>Cambiando a solo lectura…</translation>
    </message>
    <message>
        <source>Not mounted</source>
        <translation>Sin montar</translation>
    </message>
    <message>
        <source>Read &amp; write</source>
        <translation>Lectura y escritura</translation>
    </message>
    <message>
        <source> · Read-only</source>
        <translation> · Solo lectura</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source> free</source>
        <translation> libres</translation>
    </message>
    <message>
        <source>Write access for </source>
        <translation>Acceso de escritura para </translation>
    </message>
    <message>
        <source>Setup needed</source>
        <translation>Falta la configuración</translation>
    </message>
    <message>
        <source>Finishing update…</source>
        <translation>Terminando la actualización…</translation>
    </message>
    <message>
        <source>Restart to finish update</source>
        <translation>Reinicia para terminar la actualización</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Any Windows (NTFS) drive opens with read and write.</source>
        <translation>Cualquier unidad de Windows (NTFS) se abre con lectura y escritura.</translation>
    </message>
    <message>
        <source>Open Tarsel</source>
        <translation>Abrir Tarsel</translation>
    </message>
    <message>
        <source>Eject All</source>
        <translation>Expulsar todo</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings page title</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Settings page title</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings page title</comment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Finish setup to write to drives</source>
        <translation>Termina la configuración para escribir en unidades</translation>
    </message>
    <message>
        <source>Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.</source>
        <translation>Tarsel está reiniciando su asistente tras la actualización. Las unidades vuelven a lectura y escritura en 2 minutos.</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Hace falta reiniciar</translation>
    </message>
    <message>
        <source>Restart your computer to finish Tarsel&apos;s update</source>
        <translation>Reinicia el ordenador para terminar la actualización de Tarsel</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Short status: Tarsel works</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Tarsel is ready</source>
        <translation>Tarsel está listo</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Ajustes (Ctrl+,)</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Cero KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Couldn&apos;t mount the drive (%1).</source>
        <translation>No se pudo montar la unidad (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t eject the drive (%1).</source>
        <translation>No se pudo expulsar la unidad (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t unmount the drive (%1).</source>
        <translation>No se pudo desmontar la unidad (%1).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>se agotó el tiempo</translation>
    </message>
    <message>
        <source>error %1</source>
        <comment>An error code</comment>
        <translation>error %1</translation>
    </message>
    <message>
        <source>The drive %1 is no longer connected.</source>
        <translation>La unidad %1 ya no está conectada.</translation>
    </message>
    <message>
        <source>NTFS · Not mounted</source>
        <translation>NTFS · Sin montar</translation>
    </message>
    <message>
        <source>NTFS · Read-only</source>
        <translation>NTFS · Solo lectura</translation>
    </message>
    <message>
        <source>NTFS · Read &amp; write</source>
        <translation>NTFS · Lectura y escritura</translation>
    </message>
    <message>
        <source>%1 · Read-only</source>
        <translation>%1 · Solo lectura</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 libres</translation>
    </message>
    <message>
        <source>Switching to read and write…</source>
        <translation>Cambiando a lectura y escritura…</translation>
    </message>
    <message>
        <source>Read-only, opened by Linux</source>
        <translation>Solo lectura, abierta por Linux</translation>
    </message>
    <message>
        <source>Read-only, through Tarsel</source>
        <translation>Solo lectura, a través de Tarsel</translation>
    </message>
    <message>
        <source>Read and write, through Tarsel</source>
        <translation>Lectura y escritura, a través de Tarsel</translation>
    </message>
    <message>
        <source>Read and write, built into Linux</source>
        <translation>Lectura y escritura, integrada en Linux</translation>
    </message>
    <message>
        <source>Read-only (the drive or card is locked)</source>
        <translation>Solo lectura (la unidad o la tarjeta está bloqueada)</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Label: the drive&apos;s file system, e.g. NTFS</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Label: how the drive is connected, e.g. USB</comment>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Label: the drive&apos;s device name, e.g. disk4s1</comment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Mounted at</source>
        <translation>Montada en</translation>
    </message>
    <message>
        <source>Finish setup to turn on writing.</source>
        <translation>Termina la configuración para activar la escritura.</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Writing turns back on within 2 minutes.</source>
        <translation>Tarsel está terminando su actualización. La escritura vuelve en 2 minutos.</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. Writing turns back on after that.</source>
        <translation>Reinicia el ordenador para terminar la actualización. Después vuelve la escritura.</translation>
    </message>
    <message>
        <source>Opening again after the update. If Linux is slow to start the new Tarsel File System, this can take a few minutes.</source>
        <translation>Abriendo de nuevo tras la actualización. Si Linux tarda en iniciar el nuevo Tarsel File System, puede llevar unos minutos.</translation>
    </message>
    <message>
        <source>Turning on write access. This takes a moment.</source>
        <translation>Activando el acceso de escritura. Tarda un momento.</translation>
    </message>
    <message>
        <source>Saving any pending changes, then switching to read-only.</source>
        <translation>Guardando los cambios pendientes y cambiando a solo lectura.</translation>
    </message>
    <message>
        <source>Not mounted. Flip to Read &amp; Write to open it with write access.</source>
        <translation>Sin montar. Cambia a Lectura y escritura para abrirla con acceso de escritura.</translation>
    </message>
    <message>
        <source>Files on this drive can be created, changed and deleted.</source>
        <translation>En esta unidad se pueden crear, cambiar y eliminar archivos.</translation>
    </message>
    <message>
        <source>Nothing on this drive can be changed. Flip to Read &amp; Write to edit it.</source>
        <translation>No se puede cambiar nada en esta unidad. Cambia a Lectura y escritura para editarla.</translation>
    </message>
    <message>
        <source>%1 drives work on every Linux computer without Tarsel. They&apos;re listed here so you can manage all your drives in one window.</source>
        <translation>Las unidades %1 funcionan en cualquier ordenador con Linux sin Tarsel. Aparecen aquí para que gestiones todas tus unidades en una ventana.</translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it&apos;s an SD card, check the small lock switch on its side.</source>
        <translation>Linux abrió esta unidad en solo lectura. Si es una tarjeta SD, revisa el pequeño interruptor de bloqueo de su lateral.</translation>
    </message>
    <message>
        <source>Linux needs you to allow Tarsel File System once.</source>
        <translation>Linux necesita que permitas Tarsel File System una vez.</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Drives switch back to read and write by themselves in about 2 minutes. To finish right away, restart your computer.</source>
        <translation>Las unidades vuelven solas a lectura y escritura en unos 2 minutos. Para terminar ya, reinicia el ordenador.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update</source>
        <translation>Reinicia el ordenador para terminar la actualización</translation>
    </message>
    <message>
        <source>Tarsel was updated, and Linux uses the new version after a restart. Until then drives open read-only.</source>
        <translation>Tarsel se actualizó y Linux usa la nueva versión tras reiniciar. Hasta entonces las unidades se abren en solo lectura.</translation>
    </message>
    <message>
        <source>Shows the system&apos;s Restart dialog. Your computer only restarts if you confirm.</source>
        <translation>Muestra el diálogo de reinicio del sistema. El ordenador solo se reinicia si lo confirmas.</translation>
    </message>
    <message>
        <source>Checking the new version…</source>
        <translation>Comprobando la nueva versión…</translation>
    </message>
    <message>
        <source>Checking Tarsel File System…</source>
        <translation>Comprobando Tarsel File System…</translation>
    </message>
    <message>
        <source>Waiting for the previous helper to close…</source>
        <translation>Esperando a que se cierre el asistente anterior…</translation>
    </message>
    <message>
        <source>Starting the new helper…</source>
        <translation>Iniciando el nuevo asistente…</translation>
    </message>
    <message>
        <source>Almost done…</source>
        <translation>Casi listo…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>The Desktop folder</comment>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>The Documents folder</comment>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>The Downloads folder</comment>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to open this folder. Check the folder&apos;s permissions, or allow Tarsel to read it.</source>
        <translation>Tarsel no tiene permiso para abrir esta carpeta. Revisa los permisos de la carpeta o permite que Tarsel la lea.</translation>
    </message>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Esta carpeta ya no está.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 elemento</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 resultado</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Move Items Here</source>
        <translation>Mover elementos aquí</translation>
    </message>
    <message>
        <source>Get Info</source>
        <translation>Obtener información</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Ocultar archivos ocultos</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Mostrar archivos ocultos</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <comment>The usual app in the Open With menu</comment>
        <translation>%1 (predeterminada)</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Abrir con</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>Copiar “%1”</translation>
    </message>
    <message>
        <source>Copy %1 Items</source>
        <translation>Copiar %1 elementos</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copiar a</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renombrar…</translation>
    </message>
    <message>
        <source>Compress “%1”</source>
        <translation>Comprimir “%1”</translation>
    </message>
    <message>
        <source>Compress %1 Items</source>
        <translation>Comprimir %1 elementos</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>Reading photos…</source>
        <translation>Leyendo fotos…</translation>
    </message>
    <message>
        <source>Unlock it and tap Trust</source>
        <translation>Desbloquéalo y toca Confiar</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>%1 photos and videos</source>
        <translation>%1 fotos y vídeos</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect</source>
        <translation>No se pudo conectar</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Tarsel follows your system unless you pick a language.</source>
        <translation>Tarsel sigue a tu sistema a menos que elijas un idioma.</translation>
    </message>
    <message>
        <source>Same as System</source>
        <translation>Igual que el sistema</translation>
    </message>
    <message>
        <source>Wait until the copies finish: Tarsel closes and opens again to change language.</source>
        <translation>Espera a que terminen las copias: Tarsel se cierra y vuelve a abrirse para cambiar de idioma.</translation>
    </message>
    <message>
        <source>Tarsel closes and opens again in %1.</source>
        <translation>Tarsel se cierra y vuelve a abrirse en %1.</translation>
    </message>
    <message>
        <source>Reopen in English</source>
        <translation>Reabrir en español</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Enter a new name for “%1”.</source>
        <translation>Escribe un nombre nuevo para “%1”.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header: file name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer.</source>
        <translation>Lee y escribe unidades de Windows (NTFS) en tu ordenador.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>NTFS engine</source>
        <translation>Motor NTFS</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Settings section title</comment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Startup</source>
        <comment>Settings section title</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Open Tarsel at login</source>
        <translation>Abrir Tarsel al iniciar sesión</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives switch to read and write the moment they&apos;re plugged in.</source>
        <translation>Se queda en la bandeja del sistema, así que las unidades pasan a lectura y escritura en cuanto se conectan.</translation>
    </message>
    <message>
        <source>Write on connect</source>
        <translation>Escribir al conectar</translation>
    </message>
    <message>
        <source>Give NTFS drives read and write access as soon as they&apos;re connected.</source>
        <translation>Da a las unidades NTFS acceso de lectura y escritura en cuanto se conectan.</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Settings section title</comment>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Check copies</source>
        <translation>Comprobar copias</translation>
    </message>
    <message>
        <source>After copying, read every file back from the drive and compare its SHA-256 checksum with the original&apos;s. Copies take about twice as long. A copy that doesn&apos;t match is deleted, and you&apos;re told.</source>
        <translation>Tras copiar, lee cada archivo de nuevo desde la unidad y compara su suma SHA-256 con la del original. Las copias tardan el doble. Una copia que no coincide se elimina y se te avisa.</translation>
    </message>
    <message>
        <source>Check copies after copying</source>
        <translation>Comprobar las copias tras copiar</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section title</comment>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Release Page ↗</source>
        <translation>Página de la versión ↗</translation>
    </message>
    <message>
        <source>Check automatically</source>
        <translation>Comprobar automáticamente</translation>
    </message>
    <message>
        <source>Once a day, and when Tarsel opens. Your package manager installs updates.</source>
        <translation>Una vez al día y al abrir Tarsel. Tu gestor de paquetes instala las actualizaciones.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Almost on: your desktop is waiting for your OK. Turn Tarsel on in your desktop&apos;s startup applications.</source>
        <translation>Casi activado: tu escritorio espera tu confirmación. Activa Tarsel en las aplicaciones de inicio de tu escritorio.</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Abrir carpeta de inicio automático</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Todo listo</translation>
    </message>
    <message>
        <source>Plug in a Windows (NTFS) drive. It opens with read and write, ready for your files.</source>
        <translation>Conecta una unidad de Windows (NTFS). Se abre con lectura y escritura, lista para tus archivos.</translation>
    </message>
    <message>
        <source>Listening for a drive…</source>
        <translation>Esperando una unidad…</translation>
    </message>
    <message>
        <source>It&apos;s yours. </source>
        <translation>Es tuya. </translation>
    </message>
    <message>
        <source>Write something.</source>
        <translation>Escribe algo.</translation>
    </message>
    <message>
        <source>%1 is ready. Drag any file onto it in the file manager to try it.</source>
        <translation>%1 está lista. Arrastra cualquier archivo sobre ella en el gestor de archivos para probarla.</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives are ready the moment they&apos;re plugged in.</source>
        <translation>Se queda en la bandeja del sistema, así que las unidades están listas en cuanto se conectan.</translation>
    </message>
    <message>
        <source>Set up Tarsel</source>
        <translation>Configurar Tarsel</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Paso %1 de 3</translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation>Alrededor de un minuto</translation>
    </message>
    <message>
        <source>The one-time approvals your computer needs. Tarsel checks them every time it opens.</source>
        <translation>Las aprobaciones únicas que necesita tu ordenador. Tarsel las comprueba cada vez que se abre.</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Asistente en segundo plano</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Allow Helper</source>
        <translation>Permitir asistente</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Comprobar de nuevo</translation>
    </message>
    <message>
        <source>Everything is turned on</source>
        <translation>Todo está activado</translation>
    </message>
    <message>
        <source>Something needs your OK</source>
        <translation>Algo necesita tu aprobación</translation>
    </message>
    <message>
        <source>Background helper</source>
        <comment>Settings section title</comment>
        <translation>Asistente en segundo plano</translation>
    </message>
    <message>
        <source>Helper tools</source>
        <translation>Herramientas del asistente</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Settings section title</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>File system still off?</source>
        <translation>¿El sistema de archivos sigue desactivado?</translation>
    </message>
    <message>
        <source>Check that /sbin/mount.tarsel is installed and executable, then choose Check again.</source>
        <translation>Comprueba que /sbin/mount.tarsel está instalado y es ejecutable y elige Comprobar de nuevo.</translation>
    </message>
    <message>
        <source>Setup Guide ↗</source>
        <translation>Guía de configuración ↗</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>¿Sigues atascado?</translation>
    </message>
    <message>
        <source>Open a support ticket on %1. A real person replies, usually within a day.</source>
        <translation>Abre una solicitud de soporte en %1. Responde una persona real, normalmente en un día.</translation>
    </message>
    <message>
        <source>Contact Support ↗</source>
        <translation>Contactar con soporte ↗</translation>
    </message>
    <message>
        <source>Welcome to Tarsel</source>
        <translation>Bienvenido a Tarsel</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenido a</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer. Copy, rename and delete, like on any other disk.</source>
        <translation>Lee y escribe unidades de Windows (NTFS) en tu ordenador. Copia, renombra y elimina como en cualquier otro disco.</translation>
    </message>
    <message>
        <source>Write to NTFS drives</source>
        <translation>Escribe en unidades NTFS</translation>
    </message>
    <message>
        <source>USB sticks, SSDs, hard drives and SD cards formatted for Windows.</source>
        <translation>Memorias USB, SSD, discos duros y tarjetas SD formateadas para Windows.</translation>
    </message>
    <message>
        <source>Built into Linux</source>
        <translation>Integrado en Linux</translation>
    </message>
    <message>
        <source>Uses the kernel&apos;s own file system interface, FUSE. Nothing else to install.</source>
        <translation>Usa la interfaz de sistemas de archivos del propio kernel, FUSE. No hay nada más que instalar.</translation>
    </message>
    <message>
        <source>Always ready</source>
        <translation>Siempre listo</translation>
    </message>
    <message>
        <source>Lives in your system tray and switches drives the moment they&apos;re plugged in.</source>
        <translation>Vive en la bandeja del sistema y cambia las unidades en cuanto se conectan.</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>quedan unos segundos</translation>
    </message>
    <message>
        <source>about %1 seconds left</source>
        <translation>quedan unos %1 segundos</translation>
    </message>
    <message>
        <source>about %1 hours left</source>
        <translation>quedan unas %1 horas</translation>
    </message>
    <message>
        <source>about a minute left</source>
        <translation>queda alrededor de un minuto</translation>
    </message>
    <message>
        <source>about %1 minutes left</source>
        <translation>quedan unos %1 minutos</translation>
    </message>
    <message>
        <source>Tarsel</source>
        <translation>Tarsel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>What Tarsel does</source>
        <translation>Qué hace Tarsel</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System</source>
        <translation>Activa Tarsel File System</translation>
    </message>
    <message>
        <source>Once per computer</source>
        <translation>Una vez por ordenador</translation>
    </message>
    <message>
        <source>And you&apos;re done</source>
        <translation>Y listo</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, done</source>
        <translation>Paso %1 de 3: %2, hecho</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, current step</source>
        <translation>Paso %1 de 3: %2, paso actual</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2</source>
        <translation>Paso %1 de 3: %2</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Abrir elementos de inicio</translation>
    </message>
    <message>
        <source>Approvals</source>
        <translation>Aprobaciones</translation>
    </message>
    <message>
        <source>Tarsel was updated. Your computer starts using the new Tarsel File System after a restart. Save your work, then restart your computer.</source>
        <translation>Tarsel se actualizó. Tu ordenador empieza a usar el nuevo Tarsel File System tras reiniciar. Guarda tu trabajo y reinicia el ordenador.</translation>
    </message>
    <message>
        <source>Linux lets only an administrator switch on a new file system. It&apos;s one password, once per computer.</source>
        <translation>Linux solo deja que un administrador active un sistema de archivos nuevo. Es una contraseña, una vez por ordenador.</translation>
    </message>
    <message>
        <source>Until then Tarsel File System can show as missing. That&apos;s expected, and nothing needs changing.</source>
        <translation>Hasta entonces Tarsel File System puede aparecer como ausente. Es normal y no hay que cambiar nada.</translation>
    </message>
    <message>
        <source>No password prompt? Choose </source>
        <translation>¿No aparece la contraseña? Elige </translation>
    </message>
    <message>
        <source> again, or ask an administrator to install </source>
        <translation> de nuevo o pide a un administrador que instale </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Reads and writes NTFS drives</source>
        <translation>Lee y escribe unidades NTFS</translation>
    </message>
    <message>
        <source>Allow the background helper</source>
        <translation>Permite el asistente en segundo plano</translation>
    </message>
    <message>
        <source>Tarsel was updated, but the previous version&apos;s helper is still running. A restart swaps it for the new one. Save your work, then restart your computer.</source>
        <translation>Tarsel se actualizó, pero el asistente de la versión anterior sigue en marcha. Un reinicio lo cambia por el nuevo. Guarda tu trabajo y reinicia el ordenador.</translation>
    </message>
    <message>
        <source>Until then drives open read-only. Nothing in your settings needs changing.</source>
        <translation>Hasta entonces las unidades se abren en solo lectura. No hay que cambiar nada en tus ajustes.</translation>
    </message>
    <message>
        <source>Your computer asks for your password to confirm. That&apos;s your computer, not Tarsel.</source>
        <translation>Tu ordenador pide tu contraseña para confirmar. Es tu ordenador, no Tarsel.</translation>
    </message>
    <message>
        <source>Hands NTFS drives over to Tarsel</source>
        <translation>Pasa las unidades NTFS a Tarsel</translation>
    </message>
    <message>
        <source>Tarsel File System and its helper are on</source>
        <translation>Tarsel File System y su asistente están activados</translation>
    </message>
    <message>
        <source>Tarsel File System is on</source>
        <translation>Tarsel File System está activado</translation>
    </message>
    <message>
        <source>Your computer now hands your NTFS drives to Tarsel. You won&apos;t need to do this again on this computer.</source>
        <translation>Tu ordenador ya pasa tus unidades NTFS a Tarsel. No tendrás que volver a hacerlo en este ordenador.</translation>
    </message>
    <message>
        <source>On</source>
        <comment>A switch&apos;s state</comment>
        <extracomment>A switch&apos;s state</extracomment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Changed your mind later? An administrator can remove /sbin/mount.tarsel.</source>
        <translation>¿Cambias de idea más adelante? Un administrador puede quitar /sbin/mount.tarsel.</translation>
    </message>
    <message>
        <source>Approval %1 of %2</source>
        <translation>Aprobación %1 de %2</translation>
    </message>
    <message>
        <source>Waiting for a restart</source>
        <translation>Esperando un reinicio</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>Aún no está activado</translation>
    </message>
    <message>
        <source>Watching for the switch…</source>
        <translation>Esperando el interruptor…</translation>
    </message>
    <message>
        <source>%1 is on in Tarsel&apos;s settings.</source>
        <translation>%1 está activado en los ajustes de Tarsel.</translation>
    </message>
    <message>
        <source>In %1, %2: turn on %3.</source>
        <translation>En %1, %2: activa %3.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Waiting for your approval in Login Items</source>
        <translation>Esperando tu aprobación en los elementos de inicio</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Enabled · version %1</source>
        <translation>Activado · versión %1</translation>
    </message>
    <message>
        <source>Missing from the app</source>
        <translation>Falta en la aplicación</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Tarsel %1 is available. Your package manager installs it.</source>
        <translation>Tarsel %1 está disponible. Tu gestor de paquetes lo instala.</translation>
    </message>
    <message>
        <source>Updates are switched on in released builds.</source>
        <translation>Las actualizaciones se activan en las versiones publicadas.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Aún no se ha comprobado.</translation>
    </message>
    <message>
        <source>Last checked %1.</source>
        <translation>Última comprobación: %1.</translation>
    </message>
    <message>
        <source>Checked at %1</source>
        <translation>Comprobado a las %1</translation>
    </message>
    <message>
        <source>Not mounted · %1 free</source>
        <translation>Sin montar · %1 libres</translation>
    </message>
    <message>
        <source>Read &amp; write · %1 free</source>
        <translation>Lectura y escritura · %1 libres</translation>
    </message>
    <message>
        <source>Read-only · %1 free</source>
        <translation>Solo lectura · %1 libres</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Setup guide and help</source>
        <translation>Guía de configuración y ayuda</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>© %1. Tarsel&apos;s NTFS engine is ntfs-3g, used under the GNU General Public License, version 2 or later. Qt, libfuse, ICU and the fonts are used under their own licences.</source>
        <translation>© %1. El motor NTFS de Tarsel es ntfs-3g, usado bajo la Licencia Pública General de GNU, versión 2 o posterior. Qt, libfuse, ICU y las fuentes se usan bajo sus propias licencias.</translation>
    </message>
    <message>
        <source>Another app is using %1. Quit it, then plug it in again.</source>
        <translation>Otra aplicación está usando %1. Ciérrala y vuelve a conectarlo.</translation>
    </message>
    <message>
        <source>%1 was disconnected.</source>
        <translation>%1 se desconectó.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t open</source>
        <translation>%1 no está abierta</translation>
    </message>
    <message>
        <source>Plug it in again to see its files.</source>
        <translation>Vuelve a conectarla para ver sus archivos.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write to open it, or plug it in again.</source>
        <translation>Activa Lectura y escritura para abrirla o vuelve a conectarla.</translation>
    </message>
    <message>
        <source>Can&apos;t open this folder</source>
        <translation>No se puede abrir esta carpeta</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Nada coincide con “%1”</translation>
    </message>
    <message>
        <source>Try searching all of %1.</source>
        <translation>Prueba a buscar en todo %1.</translation>
    </message>
    <message>
        <source>Try searching all of the drive.</source>
        <translation>Prueba a buscar en toda la unidad.</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Esta carpeta está vacía</translation>
    </message>
    <message>
        <source>Drop files here to copy them in.</source>
        <translation>Suelta archivos aquí para copiarlos.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write</source>
        <translation>Activar lectura y escritura</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header: file size</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Where</source>
        <extracomment>Column header: the folder a search result is in / Column header: file type</extracomment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Back (Ctrl+[)</source>
        <translation>Atrás (Ctrl+[)</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>Adelante (Ctrl+])</translation>
    </message>
    <message>
        <source>New Folder (Ctrl+Shift+N)</source>
        <translation>Nueva carpeta (Ctrl+Mayús+N)</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Finish setup to add, rename or delete files.</source>
        <translation>Puedes abrir y copiar archivos desde ella. Termina la configuración para añadir, renombrar o eliminar archivos.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Tarsel is finishing its update; writing turns back on within 2 minutes.</source>
        <translation>Puedes abrir y copiar archivos desde ella. Tarsel está terminando su actualización; la escritura vuelve en 2 minutos.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Restart your computer to finish Tarsel&apos;s update, then writing turns back on.</source>
        <translation>Puedes abrir y copiar archivos desde ella. Reinicia el ordenador para terminar la actualización de Tarsel y la escritura volverá.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. To add, rename or delete files, turn on Read &amp; Write.</source>
        <translation>Puedes abrir y copiar archivos desde ella. Para añadir, renombrar o eliminar archivos, activa Lectura y escritura.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 es de solo lectura</translation>
    </message>
    <message>
        <source>Turning on…</source>
        <translation>Activando…</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>This Folder</source>
        <translation>Esta carpeta</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>Todo %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Tarsel&apos;s background helper didn&apos;t answer (%1). Restart your computer, then try again.</source>
        <translation>El asistente en segundo plano de Tarsel no respondió (%1). Reinicia el ordenador e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete it right away? You can&apos;t undo this.</source>
        <translation>¿Eliminarlo ahora mismo? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Delete them right away? You can&apos;t undo this.</source>
        <translation>¿Eliminarlos ahora mismo? No se puede deshacer.</translation>
    </message>
    <message>
        <source>This drive has no Trash. %1</source>
        <translation>Esta unidad no tiene papelera. %1</translation>
    </message>
    <message>
        <source>This drive has no Trash.</source>
        <translation>Esta unidad no tiene papelera.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>After a list of items: “and 3 more”</comment>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>%1 can&apos;t be moved to the Trash</source>
        <translation>%1 no se puede mover a la papelera</translation>
    </message>
    <message>
        <source>%1 items can&apos;t be moved to the Trash</source>
        <translation>%1 elementos no se pueden mover a la papelera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Loading from the phone…</source>
        <translation>Cargando desde el teléfono…</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Pick this one for copying</source>
        <translation>Elegir esta para copiarla</translation>
    </message>
    <message>
        <source>Video, %1</source>
        <translation>Vídeo, %1</translation>
    </message>
    <message>
        <source>Photo, %1</source>
        <translation>Foto, %1</translation>
    </message>
    <message>
        <source>Reading photos and videos from %1…</source>
        <translation>Leyendo fotos y vídeos de %1…</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Click photos to pick them, double-click to see one full size, or drag them onto a drive, a folder or the file manager. Copying never removes anything from %1.</source>
        <translation>Haz clic en las fotos para elegirlas, doble clic para ver una a tamaño completo, o arrástralas a una unidad, una carpeta o el gestor de archivos. Copiar nunca quita nada de %1.</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Choose where copies go</source>
        <translation>Elige adónde van las copias</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Mover…</translation>
    </message>
    <message>
        <source>Copy, check, then delete them from %1</source>
        <translation>Copiarlos, comprobarlos y luego eliminarlos de %1</translation>
    </message>
    <message>
        <source>Copy them; they stay on %1</source>
        <translation>Copiarlos; se quedan en %1</translation>
    </message>
    <message>
        <source>View Full Size</source>
        <translation>Ver a tamaño completo</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Quitar de la selección</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Copy to “%1”</source>
        <translation>Copiar a “%1”</translation>
    </message>
    <message>
        <source>Copy to Another Folder…</source>
        <translation>Copiar a otra carpeta…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Convert HEIC photos to JPG (for Windows PCs)</source>
        <translation>Convertir fotos HEIC a JPG (para PC con Windows)</translation>
    </message>
    <message>
        <source>Choose where to copy the photos and videos. New Folder makes a new one.</source>
        <translation>Elige dónde copiar las fotos y los vídeos. Nueva carpeta crea una nueva.</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Side by side: no drive or folder picked yet</extracomment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Trust This Computer?</source>
        <translation>¿Confiar en este ordenador?</translation>
    </message>
    <message>
        <source>Your settings and data will be accessible from this computer.</source>
        <translation>Tus ajustes y datos serán accesibles desde este ordenador.</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Confiar</translation>
    </message>
    <message>
        <source>Don&apos;t Trust</source>
        <translation>No confiar</translation>
    </message>
    <message>
        <source>Unlock your %1</source>
        <translation>Desbloquea tu %1</translation>
    </message>
    <message>
        <source>Then tap Trust and enter your passcode. Your photos and videos show up here right away.</source>
        <translation>Luego toca Confiar e introduce tu código. Tus fotos y vídeos aparecen aquí al momento.</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Esperando a %1…</translation>
    </message>
    <message>
        <source>Only needed the first time you connect it to this computer.</source>
        <translation>Solo hace falta la primera vez que lo conectas a este ordenador.</translation>
    </message>
    <message>
        <source>Check &amp; repair</source>
        <translation>Comprobar y reparar</translation>
    </message>
    <message>
        <source>The system checks the drive&apos;s %1 file system (it&apos;s unmounted for a moment). If it finds problems, it can repair them.</source>
        <translation>El sistema comprueba el sistema de archivos %1 de la unidad (se desmonta un momento). Si encuentra problemas, puede repararlos.</translation>
    </message>
    <message>
        <source>Tarsel checks the drive&apos;s NTFS structure without changing anything (it&apos;s unmounted for a moment). If it finds problems, it can fix the common ones: a damaged journal, a mismatched copy of the file table, a broken backup boot sector.</source>
        <translation>Tarsel comprueba la estructura NTFS de la unidad sin cambiar nada (se desmonta un momento). Si encuentra problemas, puede arreglar los habituales: un diario dañado, una copia de la tabla de archivos que no coincide, un sector de arranque de respaldo roto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>No se pudo terminar</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>No se encontraron problemas</translation>
    </message>
    <message>
        <source>The file system on %1 is in order.</source>
        <translation>El sistema de archivos de %1 está en orden.</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Se encontraron problemas</translation>
    </message>
    <message>
        <source>A repair can fix them. Nothing has been changed yet. If the drive holds files you can&apos;t replace, copy them off first.</source>
        <translation>Una reparación puede arreglarlos. Aún no se ha cambiado nada. Si la unidad tiene archivos que no puedes reponer, cópialos antes.</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message>
        <source>The system repaired the file system.</source>
        <translation>El sistema reparó el sistema de archivos.</translation>
    </message>
    <message>
        <source>The problems are fixed. Windows will also run its own full check (chkdsk) the next time the drive is connected to a PC; Tarsel opens it normally meanwhile.</source>
        <translation>Los problemas están resueltos. Windows también hará su propia comprobación completa (chkdsk) la próxima vez que la unidad se conecte a un PC; mientras tanto Tarsel la abre con normalidad.</translation>
    </message>
    <message>
        <source>Windows is paused on this drive</source>
        <translation>Windows está en pausa en esta unidad</translation>
    </message>
    <message>
        <source>Windows hibernated (Fast Startup) instead of shutting down, so nothing on the drive may be changed yet. Connect it to the PC, start Windows, then hold Shift while you click Shut Down. Tarsel can open it read-only meanwhile.</source>
        <translation>Windows hibernó (inicio rápido) en lugar de apagarse, así que aún no se puede cambiar nada en la unidad. Conéctala al PC, inicia Windows y mantén Mayús mientras haces clic en Apagar. Mientras tanto Tarsel puede abrirla en solo lectura.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Clean up Mac files</source>
        <translation>Limpiar archivos de Mac</translation>
    </message>
    <message>
        <source>macOS leaves hidden files on the drives it uses: a “._” file next to many of your files, a “.DS_Store” file in folders, and its search index and logs at the top of the drive. Windows PCs, TVs and car stereos show them as extra files. Tarsel finds them and removes only those. Your own files are never touched.</source>
        <translation>macOS deja archivos ocultos en las unidades que usa: un archivo “._” junto a muchos de tus archivos, un archivo “.DS_Store” en las carpetas, y su índice de búsqueda y sus registros en la raíz de la unidad. Los PC con Windows, los televisores y los equipos de coche los muestran como archivos de más. Tarsel los encuentra y quita solo esos. Tus propios archivos nunca se tocan.</translation>
    </message>
    <message>
        <source>Looking through the drive…</source>
        <translation>Revisando la unidad…</translation>
    </message>
    <message>
        <source>%1 items checked</source>
        <translation>%1 elementos revisados</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Nada que limpiar</translation>
    </message>
    <message>
        <source>There are no Mac files on %1.</source>
        <translation>No hay archivos de Mac en %1.</translation>
    </message>
    <message>
        <source>Found on %1</source>
        <translation>Encontrado en %1</translation>
    </message>
    <message>
        <source>Empty this drive&apos;s Trash too</source>
        <translation>Vaciar también la papelera de esta unidad</translation>
    </message>
    <message>
        <source>“._” files</source>
        <translation>Archivos “._”</translation>
    </message>
    <message>
        <source>“.DS_Store” files</source>
        <translation>Archivos “.DS_Store”</translation>
    </message>
    <message>
        <source>macOS index and logs</source>
        <translation>Índice y registros de macOS</translation>
    </message>
    <message>
        <source>This drive&apos;s Trash</source>
        <translation>Papelera de esta unidad</translation>
    </message>
    <message>
        <source>1 hidden file that holds Mac-only details of your files</source>
        <translation>1 archivo oculto con detalles de tus archivos que solo usa el Mac</translation>
    </message>
    <message>
        <source>%1 hidden files that hold Mac-only details of your files</source>
        <translation>%1 archivos ocultos con detalles de tus archivos que solo usa el Mac</translation>
    </message>
    <message>
        <source>1 file that remembers how a Mac showed a folder</source>
        <translation>1 archivo que recuerda cómo mostraba un Mac una carpeta</translation>
    </message>
    <message>
        <source>%1 files that remember how a Mac showed a folder</source>
        <translation>%1 archivos que recuerdan cómo mostraba un Mac una carpeta</translation>
    </message>
    <message>
        <source>1 folder where macOS keeps its search index and change log</source>
        <translation>1 carpeta donde macOS guarda su índice de búsqueda y su registro de cambios</translation>
    </message>
    <message>
        <source>%1 folders where macOS keeps its search index and change log</source>
        <translation>%1 carpetas donde macOS guarda su índice de búsqueda y su registro de cambios</translation>
    </message>
    <message>
        <source>Files moved to the Trash from this drive. Tick to empty it too.</source>
        <translation>Archivos movidos a la papelera desde esta unidad. Márcalo para vaciarla también.</translation>
    </message>
    <message>
        <source>Mac-only details kept in “._” files, such as tags set on a Mac, are lost on this drive. The files themselves stay as they are.</source>
        <translation>Los detalles solo para Mac guardados en archivos “._”, como las etiquetas puestas en un Mac, se pierden en esta unidad. Los archivos en sí quedan como están.</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Quitando</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Place in the viewer: “3 of 120”</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Keep the drive connected until this finishes.</source>
        <translation>Mantén la unidad conectada hasta que termine.</translation>
    </message>
    <message>
        <source>Partly cleaned up</source>
        <translation>Limpieza parcial</translation>
    </message>
    <message>
        <source>Cleaned up</source>
        <translation>Limpio</translation>
    </message>
    <message>
        <source>Removed %1 items. %2 couldn&apos;t be removed: %3</source>
        <translation>Se quitaron %1 elementos. %2 no se pudieron quitar: %3</translation>
    </message>
    <message>
        <source>Removed 1 item (%1).</source>
        <translation>Se quitó 1 elemento (%1).</translation>
    </message>
    <message>
        <source>Removed %1 items (%2).</source>
        <translation>Se quitaron %1 elementos (%2).</translation>
    </message>
    <message>
        <source>macOS adds its index and log folders back while the drive is connected to a Mac. Eject it now to take it to a Windows PC, TV or car.</source>
        <translation>macOS vuelve a añadir sus carpetas de índice y registros mientras la unidad está conectada a un Mac. Expúlsala ahora para llevarla a un PC con Windows, un televisor o el coche.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Remove 1 item</source>
        <translation>Quitar 1 elemento</translation>
    </message>
    <message>
        <source>Remove %1 items</source>
        <translation>Quitar %1 elementos</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Analizar de nuevo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Erase everything on this drive, including %1. This can&apos;t be undone.</source>
        <translation>Borrar todo en esta unidad, incluido %1. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Erase everything on “%1”. This can&apos;t be undone.</source>
        <translation>Borrar todo en “%1”. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Erase &amp; format</source>
        <translation>Borrar y formatear</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>Switch on the Tarsel File System first (Settings ▸ System) to format as NTFS.</source>
        <translation>Activa primero Tarsel File System (Ajustes ▸ Sistema) para formatear como NTFS.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>The whole drive</source>
        <translation>Toda la unidad</translation>
    </message>
    <message>
        <source>Only “%1”</source>
        <translation>Solo “%1”</translation>
    </message>
    <message>
        <source>Formatted as %1</source>
        <translation>Formateada como %1</translation>
    </message>
    <message>
        <source>“%1” is empty and ready to use.</source>
        <translation>“%1” está vacía y lista para usar.</translation>
    </message>
    <message>
        <source>Erase drive</source>
        <translation>Borrar unidad</translation>
    </message>
    <message>
        <source>Erase volume</source>
        <translation>Borrar volumen</translation>
    </message>
    <message>
        <source>Allow Tarsel&apos;s background helper, and checks and formats won&apos;t ask for your password again.</source>
        <translation>Permite el asistente en segundo plano de Tarsel y las comprobaciones y formateos no volverán a pedir tu contraseña.</translation>
    </message>
    <message>
        <source>To skip the password next time, turn on Tarsel&apos;s background helper. It asks for your password once.</source>
        <translation>Para no escribir la contraseña la próxima vez, activa el asistente en segundo plano de Tarsel. Pide tu contraseña una vez.</translation>
    </message>
    <message>
        <source>Turn On Helper</source>
        <translation>Activar asistente</translation>
    </message>
    <message>
        <source>Write</source>
        <comment>Speed test result</comment>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Read (existing files)</source>
        <comment>Speed test result</comment>
        <translation>Lectura (archivos existentes)</translation>
    </message>
    <message>
        <source>Read</source>
        <comment>Speed test result</comment>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Prueba de velocidad</translation>
    </message>
    <message>
        <source>Tarsel writes a test file of up to 1 GB to the drive, reads it back and deletes it. Nothing else on the drive is touched. It takes up to half a minute.</source>
        <translation>Tarsel escribe en la unidad un archivo de prueba de hasta 1 GB, lo vuelve a leer y lo elimina. No se toca nada más de la unidad. Tarda hasta medio minuto.</translation>
    </message>
    <message>
        <source>This drive is read-only, so Tarsel measures how fast it reads, using files already on it. Nothing is changed.</source>
        <translation>Esta unidad es de solo lectura, así que Tarsel mide lo rápido que lee usando archivos que ya tiene. No se cambia nada.</translation>
    </message>
    <message>
        <source>Writing</source>
        <comment>Speed test in progress</comment>
        <translation>Escribiendo</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>Speed test in progress</comment>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>Keep the drive connected until the test finishes.</source>
        <translation>Mantén la unidad conectada hasta que termine la prueba.</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Probar de nuevo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Necesita atención</translation>
    </message>
    <message>
        <source>Drag to make one side wider. Double-click for two equal sides.</source>
        <extracomment>Side by side: tooltip on the line between the two sides</extracomment>
        <translation>Arrastra para ensanchar un lado. Doble clic para dos lados iguales.</translation>
    </message>
    <message>
        <source>Drag this bar onto the other side to swap the two sides.</source>
        <extracomment>Side by side: tooltip on the bar at the top of each side</extracomment>
        <translation>Arrastra esta barra al otro lado para intercambiar los dos lados.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button: go back to the previous folder</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Enclosing folder (Ctrl+Up)</source>
        <translation>Carpeta contenedora (Ctrl+Arriba)</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Button: resume the copy</comment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Button: pause the copy</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Button: stop the copy</comment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button: close the finished copy&apos;s row</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Install Anyway</source>
        <translation>Instalar de todos modos</translation>
    </message>
    <message>
        <source>%1 is read-only for a moment</source>
        <translation>%1 está en solo lectura por un momento</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Drives switch back to read and write within 2 minutes; then copy again.</source>
        <translation>Tarsel está terminando su actualización. Las unidades vuelven a lectura y escritura en 2 minutos; después copia de nuevo.</translation>
    </message>
    <message>
        <source>%1 is read-only until you restart</source>
        <translation>%1 está en solo lectura hasta que reinicies</translation>
    </message>
    <message>
        <source>Tarsel was updated, and the system uses the new version after a restart. Restart your computer, then copy again.</source>
        <translation>Tarsel se actualizó y el sistema usa la nueva versión tras reiniciar. Reinicia el ordenador y copia de nuevo.</translation>
    </message>
    <message>
        <source>Finish setting up Tarsel, then copy again.</source>
        <translation>Termina de configurar Tarsel y copia de nuevo.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write, then copy again.</source>
        <translation>Activa Lectura y escritura y copia de nuevo.</translation>
    </message>
    <message>
        <source>Finish Setup</source>
        <translation>Terminar configuración</translation>
    </message>
    <message>
        <source>This drive is read-only</source>
        <translation>Esta unidad es de solo lectura</translation>
    </message>
    <message>
        <source>Files can&apos;t be copied to it.</source>
        <translation>No se pueden copiar archivos en ella.</translation>
    </message>
    <message>
        <source>A drive is in use.</source>
        <translation>Una unidad está en uso.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source> · Connected by USB</source>
        <translation> · Conectado por USB</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Elige una carpeta</translation>
    </message>
    <message>
        <source>“%1” is read-only</source>
        <translation>“%1” es de solo lectura</translation>
    </message>
    <message>
        <source>Open a folder you can write to on the right.</source>
        <translation>Abre a la derecha una carpeta en la que puedas escribir.</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Fecha desconocida</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <comment>A folder on a drive: “Holiday · on USB DRIVE”</comment>
        <translation>%1 · en %2</translation>
    </message>
    <message>
        <source>1 photo or video</source>
        <translation>1 foto o vídeo</translation>
    </message>
    <message>
        <source>Pick photos and videos to copy</source>
        <translation>Elige fotos y vídeos para copiar</translation>
    </message>
    <message>
        <source>%1 picked · %2</source>
        <translation>%1 elegidos · %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copiar %1 a %2</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Copiar a %1</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move %1 to “%2”?</source>
        <translation>¿Mover %1 a “%2”?</translation>
    </message>
    <message>
        <source>Tarsel copies them, checks each copy, then deletes them from %1. Anything that&apos;s already there, or whose copy can&apos;t be checked, stays on %1.</source>
        <translation>Tarsel los copia, comprueba cada copia y después los elimina de %1. Lo que ya esté allí, o cuya copia no se pueda comprobar, se queda en %1.</translation>
    </message>
    <message>
        <source>For Windows and exFAT drives</source>
        <translation>Para unidades de Windows y exFAT</translation>
    </message>
    <message>
        <source>Mount the drive first</source>
        <translation>Monta primero la unidad</translation>
    </message>
    <message>
        <source>Hidden ._ and .DS_Store files</source>
        <translation>Archivos ocultos ._ y .DS_Store</translation>
    </message>
    <message>
        <source>Needs Read &amp; Write</source>
        <translation>Necesita lectura y escritura</translation>
    </message>
    <message>
        <source>How fast it reads and writes</source>
        <translation>Lo rápido que lee y escribe</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Salud del disco</translation>
    </message>
    <message>
        <source>What the drive says about itself</source>
        <translation>Lo que la unidad dice de sí misma</translation>
    </message>
    <message>
        <source>Find and fix file-system errors</source>
        <translation>Encuentra y corrige errores del sistema de archivos</translation>
    </message>
    <message>
        <source>NTFS, exFAT and FAT32</source>
        <translation>NTFS, exFAT y FAT32</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Medido con %2 de datos.</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data; the test file is deleted.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Medido con %2 de datos; el archivo de prueba se elimina.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Detenido.</translation>
    </message>
    <message>
        <source>There aren&apos;t enough files on this drive to measure its read speed (at least 32 MB is needed).</source>
        <translation>No hay suficientes archivos en esta unidad para medir su velocidad de lectura (hacen falta al menos 32 MB).</translation>
    </message>
    <message>
        <source>Not enough memory for the speed test.</source>
        <translation>No hay memoria suficiente para la prueba de velocidad.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t create a test file on this drive (%1).</source>
        <translation>Tarsel no pudo crear un archivo de prueba en esta unidad (%1).</translation>
    </message>
    <message>
        <source>Writing the test file failed (%1).</source>
        <translation>Falló la escritura del archivo de prueba (%1).</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t open its test file again (%1).</source>
        <translation>Tarsel no pudo volver a abrir su archivo de prueba (%1).</translation>
    </message>
    <message>
        <source>Reading the test file failed (%1).</source>
        <translation>Falló la lectura del archivo de prueba (%1).</translation>
    </message>
    <message>
        <source>The system hasn&apos;t registered Tarsel yet. Move Tarsel to %1 and open it again.</source>
        <translation>El sistema aún no ha registrado Tarsel. Mueve Tarsel a %1 y ábrelo de nuevo.</translation>
    </message>
    <message>
        <source>Allowed · v%1</source>
        <translation>Permitido · v%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 y %3</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 y %3 más</translation>
    </message>
    <message>
        <source>“%1” is in use.</source>
        <translation>“%1” está en uso.</translation>
    </message>
    <message>
        <source>“%1” is in use by %2.</source>
        <translation>“%1” está en uso por %2.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Cierra los archivos y las ventanas del gestor de archivos abiertas en %1 y expulsa de nuevo. Forzar expulsión la expulsa igualmente; se pueden perder los cambios sin guardar de esos archivos.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Cierra los archivos de %1 en %2 (o ciérrala) y expulsa de nuevo. Forzar expulsión la expulsa igualmente; se pueden perder los cambios sin guardar de esos archivos.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Cierra los archivos de %1 en %2 (o ciérralas) y expulsa de nuevo. Forzar expulsión la expulsa igualmente; se pueden perder los cambios sin guardar de esos archivos.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Cierra los archivos y las ventanas del gestor de archivos abiertas en %1 e inténtalo de nuevo. Forzar la cambia igualmente; se pueden perder los cambios sin guardar de esos archivos.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Cierra los archivos de %1 en %2 (o ciérrala) e inténtalo de nuevo. Forzar la cambia igualmente; se pueden perder los cambios sin guardar de esos archivos.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Cierra los archivos de %1 en %2 (o ciérralas) e inténtalo de nuevo. Forzar la cambia igualmente; se pueden perder los cambios sin guardar de esos archivos.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Cierra los archivos y las ventanas del gestor de archivos abiertas en %1 y haz clic en Reintentar. Tarsel guarda las unidades antes de actualizarse, así que nada se corta.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Cierra los archivos de %1 en %2 (o ciérrala) y haz clic en Reintentar. Tarsel guarda las unidades antes de actualizarse, así que nada se corta.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Cierra los archivos de %1 en %2 (o ciérralas) y haz clic en Reintentar. Tarsel guarda las unidades antes de actualizarse, así que nada se corta.</translation>
    </message>
    <message>
        <source>Tarsel is still copying files to %1.</source>
        <translation>Tarsel aún está copiando archivos a %1.</translation>
    </message>
    <message>
        <source>%1 is in use.</source>
        <translation>%1 está en uso.</translation>
    </message>
    <message>
        <source>Tarsel&apos;s helper stopped. Try again; if it keeps stopping, turn it on again in Setup.</source>
        <translation>El asistente de Tarsel se detuvo. Inténtalo de nuevo; si sigue deteniéndose, vuelve a activarlo en la configuración.</translation>
    </message>
    <message>
        <source>The Tarsel helper didn&apos;t respond in time.</source>
        <translation>El asistente de Tarsel no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The Tarsel helper sent an empty response.</source>
        <translation>El asistente de Tarsel envió una respuesta vacía.</translation>
    </message>
    <message>
        <source>The helper is out of date (protocol %1). It will update after it restarts.</source>
        <translation>El asistente está desactualizado (protocolo %1). Se actualizará cuando se reinicie.</translation>
    </message>
    <message>
        <source>Windows PCs, and computers with Tarsel. Best for Windows drives.</source>
        <translation>PC con Windows y ordenadores con Tarsel. Lo mejor para unidades de Windows.</translation>
    </message>
    <message>
        <source>Linux and Windows without extra software, most TVs and cameras.</source>
        <translation>Linux y Windows sin software adicional, la mayoría de televisores y cámaras.</translation>
    </message>
    <message>
        <source>The oldest devices. Files can&apos;t be larger than 4 GB.</source>
        <translation>Los dispositivos más antiguos. Los archivos no pueden superar los 4 GB.</translation>
    </message>
    <message>
        <source>Macs only (macOS 10.13 or later).</source>
        <translation>Solo Mac (macOS 10.13 o posterior).</translation>
    </message>
    <message>
        <source>Older Macs and Time Machine on older macOS.</source>
        <translation>Mac antiguos y Time Machine en macOS antiguos.</translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation>Reparando…</translation>
    </message>
    <message>
        <source>Unmounting…</source>
        <translation>Desmontando…</translation>
    </message>
    <message>
        <source>Mounting again…</source>
        <translation>Montando de nuevo…</translation>
    </message>
    <message>
        <source>Checking the drive…</source>
        <translation>Comprobando la unidad…</translation>
    </message>
    <message>
        <source>Tarsel only erases external drives.</source>
        <translation>Tarsel solo borra unidades externas.</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Borrando…</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t find its new partition. Erase it again.</source>
        <translation>La unidad se borró, pero Tarsel no encontró su nueva partición. Bórrala de nuevo.</translation>
    </message>
    <message>
        <source>Writing NTFS…</source>
        <translation>Escribiendo NTFS…</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written because the password request was closed. Run Erase &amp; format again to finish.</source>
        <translation>La unidad se borró, pero no se escribió NTFS porque se cerró la petición de contraseña. Vuelve a ejecutar Borrar y formatear para terminar.</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written: the system didn&apos;t let Tarsel open it. Run Erase &amp; format again to finish.</source>
        <translation>La unidad se borró, pero no se escribió NTFS: el sistema no dejó que Tarsel la abriera. Vuelve a ejecutar Borrar y formatear para terminar.</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t write NTFS to it. Run Erase &amp; format again to finish.</source>
        <translation>La unidad se borró, pero Tarsel no pudo escribir NTFS en ella. Vuelve a ejecutar Borrar y formatear para terminar.</translation>
    </message>
    <message>
        <source>Mounting…</source>
        <translation>Montando…</translation>
    </message>
    <message>
        <source>%1 GB/s</source>
        <comment>Drive speed</comment>
        <translation>%1 GB/s</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <comment>Drive speed</comment>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>Thunderbolt or NVMe class: about as fast as external storage gets.</source>
        <translation>Clase Thunderbolt o NVMe: tan rápido como llega el almacenamiento externo.</translation>
    </message>
    <message>
        <source>External SSD class: fast for photos, video and big copies.</source>
        <translation>Clase SSD externo: rápido para fotos, vídeo y copias grandes.</translation>
    </message>
    <message>
        <source>USB 3 class: typical of hard drives and good flash drives.</source>
        <translation>Clase USB 3: lo típico de discos duros y buenas memorias.</translation>
    </message>
    <message>
        <source>USB 2 or slow flash class. If the drive should be faster, try another cable or port.</source>
        <translation>Clase USB 2 o memoria lenta. Si la unidad debería ir más rápido, prueba otro cable o puerto.</translation>
    </message>
    <message>
        <source>Very slow. Try another cable or port; a drive this slow may be wearing out.</source>
        <translation>Muy lenta. Prueba otro cable o puerto; una unidad tan lenta puede estar desgastándose.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1 and from it in about %2.</source>
        <translation>Una película de 4 GB se copia a esta unidad en unos %1 y desde ella en unos %2.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1.</source>
        <translation>Una película de 4 GB se copia a esta unidad en unos %1.</translation>
    </message>
    <message>
        <source>A 4 GB film copies from this drive in about %1.</source>
        <translation>Una película de 4 GB se copia desde esta unidad en unos %1.</translation>
    </message>
    <message>
        <source>Can&apos;t open the destination</source>
        <translation>No se puede abrir el destino</translation>
    </message>
    <message>
        <source>%1 isn&apos;t available any more.</source>
        <translation>%1 ya no está disponible.</translation>
    </message>
    <message>
        <source>Can&apos;t copy a folder into itself</source>
        <translation>No se puede copiar una carpeta dentro de sí misma</translation>
    </message>
    <message>
        <source>%1 can&apos;t go inside itself.</source>
        <translation>%1 no puede ir dentro de sí mismo.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>%1 items with the same names already exist in %2.</source>
        <translation>Ya existen %1 elementos con los mismos nombres en %2.</translation>
    </message>
    <message>
        <source>You chose more than one item named %1.</source>
        <translation>Elegiste más de un elemento llamado %1.</translation>
    </message>
    <message>
        <source>An item named %1 already exists in %2.</source>
        <translation>Ya existe un elemento llamado %1 en %2.</translation>
    </message>
    <message>
        <source>Items you chose share a name, so one can&apos;t replace another.</source>
        <translation>Varios elementos que elegiste comparten nombre, así que uno no puede sustituir a otro.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re moving.</source>
        <translation>Sustituir %1 eliminaría lo que estás moviendo.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re copying.</source>
        <translation>Sustituir %1 eliminaría lo que estás copiando.</translation>
    </message>
    <message>
        <source>Replace it, keep both, or skip it?</source>
        <translation>¿Sustituirlo, conservar ambos u omitirlo?</translation>
    </message>
    <message>
        <source>%1 Keep both, or skip it?</source>
        <translation>%1 ¿Conservar ambos u omitirlo?</translation>
    </message>
    <message>
        <source>%1. Replace them, keep both, or skip them?</source>
        <translation>%1. ¿Sustituirlos, conservar ambos u omitirlos?</translation>
    </message>
    <message>
        <source>%1. %2 Keep both, or skip them?</source>
        <translation>%1. %2 ¿Conservar ambos u omitirlos?</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be moved</source>
        <translation>Algunos elementos no se pudieron mover</translation>
    </message>
    <message>
        <source>%1 is too big for %2</source>
        <translation>%1 es demasiado grande para %2</translation>
    </message>
    <message>
        <source>%1 files are too big for %2</source>
        <translation>%1 archivos son demasiado grandes para %2</translation>
    </message>
    <message>
        <source>%1 is formatted as FAT32, which can&apos;t hold files of 4 GB or more. To copy them, the drive would need to be exFAT (a disk utility can erase it as exFAT, which deletes what&apos;s on it).</source>
        <translation>%1 tiene formato FAT32, que no admite archivos de 4 GB o más. Para copiarlos, la unidad tendría que ser exFAT (una utilidad de discos puede borrarla como exFAT, lo que elimina lo que contiene).</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>Copiar el resto</translation>
    </message>
    <message>
        <source>1 file over 4 GB was skipped</source>
        <translation>Se omitió 1 archivo de más de 4 GB</translation>
    </message>
    <message>
        <source>%1 files over 4 GB were skipped</source>
        <translation>Se omitieron %1 archivos de más de 4 GB</translation>
    </message>
    <message>
        <source>Not enough space on %1</source>
        <translation>No hay espacio suficiente en %1</translation>
    </message>
    <message>
        <source>This needs %1, and %2 has %3 free. Free up some space, or copy fewer items.</source>
        <translation>Hace falta %1 y %2 tiene %3 libres. Libera espacio o copia menos elementos.</translation>
    </message>
    <message>
        <source>1 original was kept, as some files in it weren&apos;t copied</source>
        <translation>Se conservó 1 original porque algunos de sus archivos no se copiaron</translation>
    </message>
    <message>
        <source>%1 originals were kept, as some files in them weren&apos;t copied</source>
        <translation>Se conservaron %1 originales porque algunos de sus archivos no se copiaron</translation>
    </message>
    <message>
        <source>1 original couldn&apos;t be removed</source>
        <translation>1 original no se pudo quitar</translation>
    </message>
    <message>
        <source>%1 originals couldn&apos;t be removed</source>
        <translation>%1 originales no se pudieron quitar</translation>
    </message>
    <message>
        <source>%1 was unplugged</source>
        <translation>%1 se desconectó</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. %1 had been copied. Plug it back in and copy again, choosing Skip for the items that already arrived.</source>
        <translation>Expulsa siempre una unidad antes de desconectarla. Se había copiado %1. Vuelve a conectarla y copia de nuevo eligiendo Omitir para los elementos que ya llegaron.</translation>
    </message>
    <message>
        <source>The folder that was only partly copied is now called %1; delete it once the copy is done.</source>
        <translation>La carpeta que solo se copió en parte se llama ahora %1; elimínala cuando termine la copia.</translation>
    </message>
    <message>
        <source>%1 was only partly copied: delete it before copying again.</source>
        <translation>%1 solo se copió en parte: elimínalo antes de copiar de nuevo.</translation>
    </message>
    <message>
        <source>%1 was unplugged during the copy</source>
        <translation>%1 se desconectó durante la copia</translation>
    </message>
    <message>
        <source>The originals are still where they were.</source>
        <translation>Los originales siguen donde estaban.</translation>
    </message>
    <message>
        <source>An item couldn&apos;t be replaced</source>
        <translation>Un elemento no se pudo sustituir</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be replaced</source>
        <translation>%1 elementos no se pudieron sustituir</translation>
    </message>
    <message>
        <source>A copy didn&apos;t match its original</source>
        <translation>Una copia no coincidía con su original</translation>
    </message>
    <message>
        <source>A copy couldn&apos;t be checked</source>
        <translation>Una copia no se pudo comprobar</translation>
    </message>
    <message>
        <source>Tarsel read %1 back from %2 and it wasn&apos;t the same as the original, so the copy was deleted. This usually means a loose cable or a failing drive, or the original was changing while it was copied.</source>
        <translation>Tarsel volvió a leer %1 desde %2 y no era igual que el original, así que se eliminó la copia. Suele deberse a un cable suelto o a una unidad que falla, o a que el original cambiaba mientras se copiaba.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t read %1 back to check it: %2 The copy was deleted, as it couldn&apos;t be confirmed.</source>
        <translation>Tarsel no pudo volver a leer %1 para comprobarlo: %2 La copia se eliminó porque no se pudo confirmar.</translation>
    </message>
    <message>
        <source>The folder it was in is now called %1, with the files that did match.</source>
        <translation>La carpeta en la que estaba se llama ahora %1, con los archivos que sí coincidían.</translation>
    </message>
    <message>
        <source>1 item before it was copied and checked.</source>
        <translation>1 elemento anterior se copió y comprobó.</translation>
    </message>
    <message>
        <source>%1 items before it were copied and checked.</source>
        <translation>%1 elementos anteriores se copiaron y comprobaron.</translation>
    </message>
    <message>
        <source>Nothing that didn&apos;t match was moved: its original is still where it was.</source>
        <translation>No se movió nada que no coincidiera: su original sigue donde estaba.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make a new folder</source>
        <translation>No se pudo crear una carpeta nueva</translation>
    </message>
    <message>
        <source>Couldn&apos;t rename “%1”</source>
        <translation>No se pudo renombrar “%1”</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Move to Trash   Ctrl+Backspace</source>
        <translation>Mover a la papelera   Ctrl+Retroceso</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Enclosing Folder   Ctrl+Up</source>
        <translation>Carpeta contenedora   Ctrl+Arriba</translation>
    </message>
    <message>
        <source>as List</source>
        <translation>como lista</translation>
    </message>
    <message>
        <source>as Icons</source>
        <translation>como iconos</translation>
    </message>
    <message>
        <source>Hide Side by Side</source>
        <translation>Ocultar vista lado a lado</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation>Mostrar u ocultar archivos ocultos</translation>
    </message>
    <message>
        <source>Delete %1 right away?</source>
        <translation>¿Eliminar %1 ahora mismo?</translation>
    </message>
    <message>
        <source>Delete these %1 items right away?</source>
        <translation>¿Eliminar estos %1 elementos ahora mismo?</translation>
    </message>
    <message>
        <source>You can&apos;t undo this.</source>
        <translation>No se puede deshacer.</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be deleted</source>
        <translation>Algunos elementos no se pudieron eliminar</translation>
    </message>
    <message>
        <source>A name can&apos;t contain “/” or start with a dot.</source>
        <translation>Un nombre no puede contener “/” ni empezar por un punto.</translation>
    </message>
    <message>
        <source>%1 is already taken. Please choose a different name.</source>
        <translation>%1 ya está en uso. Elige otro nombre.</translation>
    </message>
    <message>
        <source>Can&apos;t compress items from different folders</source>
        <translation>No se pueden comprimir elementos de carpetas distintas</translation>
    </message>
    <message>
        <source>Choose items that are all in the same folder, then try again.</source>
        <translation>Elige elementos que estén todos en la misma carpeta e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t compress the items</source>
        <translation>No se pudieron comprimir los elementos</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. Plug it back in and try again.</source>
        <translation>Expulsa siempre una unidad antes de desconectarla. Vuelve a conectarla e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>Se copió %1 a %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copiando %1 a %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>Se movió %1 a %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>Moviendo %1 a %2</translation>
    </message>
    <message>
        <source>Imported %1 to %2</source>
        <translation>Se importó %1 a %2</translation>
    </message>
    <message>
        <source>Importing %1 to %2</source>
        <translation>Importando %1 a %2</translation>
    </message>
    <message>
        <source>Compressed %1</source>
        <translation>Se comprimió %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Comprimiendo %1</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>transfer.status.done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>%1 · done</source>
        <translation>%1 · hecho</translation>
    </message>
    <message>
        <source>every file checked</source>
        <translation>todos los archivos comprobados</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Trabajando…</translation>
    </message>
    <message>
        <source>Checking · %1 of %2</source>
        <translation>Comprobando · %1 de %2</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>En pausa · %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy “%1”: %2</source>
        <translation>No se pudo copiar “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” didn&apos;t match the original after copying, so the copy was deleted.</source>
        <translation>“%1” no coincidía con el original tras copiarlo, así que se eliminó la copia.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check “%1”: %2</source>
        <translation>No se pudo comprobar “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” already exists there.</source>
        <translation>“%1” ya existe allí.</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to change this item.</source>
        <translation>Tarsel no tiene permiso para cambiar este elemento.</translation>
    </message>
    <message>
        <source>The item isn&apos;t there any more.</source>
        <translation>El elemento ya no está.</translation>
    </message>
    <message>
        <source>The drive stopped responding. Was it unplugged?</source>
        <translation>La unidad dejó de responder. ¿Se desconectó?</translation>
    </message>
    <message>
        <source>An item with that name already exists.</source>
        <translation>Ya existe un elemento con ese nombre.</translation>
    </message>
    <message>
        <source>The name has characters this drive can&apos;t store (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>El nombre tiene caracteres que esta unidad no puede guardar (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
    <message>
        <source>The file is too big for this drive&apos;s format (FAT32 can&apos;t hold files of 4 GB or more).</source>
        <translation>El archivo es demasiado grande para el formato de esta unidad (FAT32 no admite archivos de 4 GB o más).</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>La unidad está llena.</translation>
    </message>
    <message>
        <source>The drive is read-only.</source>
        <translation>La unidad es de solo lectura.</translation>
    </message>
    <message>
        <source>The name is too long for this drive.</source>
        <translation>El nombre es demasiado largo para esta unidad.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>The new copy is called “%1”.</source>
        <translation>La nueva copia se llama “%1”.</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>%1 (some items couldn&apos;t be read)</source>
        <translation>%1 (algunos elementos no se pudieron leer)</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 de %2 seleccionados</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 libres de %2</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>the other side is read-only</source>
        <translation>el otro lado es de solo lectura</translation>
    </message>
    <message>
        <source>Copy %1 to the other side</source>
        <translation>Copiar %1 al otro lado</translation>
    </message>
    <message>
        <source>Copy to the other side</source>
        <translation>Copiar al otro lado</translation>
    </message>
    <message>
        <source>The connection to %1 closed. Unplug it and plug it in again.</source>
        <translation>Se cerró la conexión con %1. Desconéctalo y vuelve a conectarlo.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>A folder on a drive</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t there any more</source>
        <translation>“%1” ya no está</translation>
    </message>
    <message>
        <source>Choose another folder and try again.</source>
        <translation>Elige otra carpeta e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Photos can&apos;t be copied to it.</source>
        <translation>No se pueden copiar fotos en ella.</translation>
    </message>
    <message>
        <source>“%1” is over 4 GB, too big for FAT32</source>
        <translation>“%1” supera los 4 GB, demasiado grande para FAT32</translation>
    </message>
    <message>
        <source>Not enough space on %1: this needs %2, and there&apos;s %3 free.</source>
        <translation>No hay espacio suficiente en %1: hace falta %2 y quedan %3 libres.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to “%1”: %2</source>
        <translation>No se pudo copiar a “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”: it couldn&apos;t be saved in “%2”</source>
        <translation>“%1”: no se pudo guardar en “%2”</translation>
    </message>
    <message>
        <source>1 was already there</source>
        <comment>One photo or video was already in the folder</comment>
        <translation>1 ya estaba allí</translation>
    </message>
    <message>
        <source>%1 were already there</source>
        <comment>Photos and videos already in the folder</comment>
        <translation>%1 ya estaban allí</translation>
    </message>
    <message>
        <source>%1 stayed on %2</source>
        <comment>Photos left on the phone: “3 stayed on iPhone”</comment>
        <translation>%1 se quedaron en %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1.</source>
        <translation>No se pudo copiar %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1 and %2 more.</source>
        <translation>No se pudieron copiar %1 y %2 más.</translation>
    </message>
    <message>
        <source>Copied %1 of %2. %3</source>
        <translation>Se copiaron %1 de %2. %3</translation>
    </message>
    <message>
        <source>%1 was disconnected. %2 of %3 were copied.</source>
        <translation>%1 se desconectó. Se copiaron %2 de %3.</translation>
    </message>
    <message>
        <source>The system didn&apos;t accept the change. You can set it in your desktop&apos;s startup applications.</source>
        <translation>El sistema no aceptó el cambio. Puedes hacerlo en las aplicaciones de inicio de tu escritorio.</translation>
    </message>
    <message>
        <source>The system didn&apos;t keep Tarsel as a login item. Add it in your desktop&apos;s startup applications.</source>
        <translation>El sistema no mantuvo Tarsel como elemento de inicio. Añádelo en las aplicaciones de inicio de tu escritorio.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Hecho.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>¿Necesitas ayuda?</translation>
    </message>
    <message>
        <source>Open the setup guide on %1</source>
        <translation>Abrir la guía de configuración en %1</translation>
    </message>
    <message>
        <source>View as list (Ctrl+1)</source>
        <translation>Ver como lista (Ctrl+1)</translation>
    </message>
    <message>
        <source>View as icons (Ctrl+2)</source>
        <translation>Ver como iconos (Ctrl+2)</translation>
    </message>
    <message>
        <source>Side by side: two folders next to each other, to copy between them (%1)</source>
        <translation>Lado a lado: dos carpetas una junto a otra, para copiar entre ellas (%1)</translation>
    </message>
    <message>
        <source>Just the photos and videos</source>
        <translation>Solo las fotos y los vídeos</translation>
    </message>
    <message>
        <source>Side by side: a folder next to the phone, to drag photos into (%1)</source>
        <translation>Lado a lado: una carpeta junto al teléfono, para arrastrar fotos a ella (%1)</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Buscar en %1</translation>
    </message>
    <message>
        <source>Search this folder; press Return to search the whole drive</source>
        <translation>Buscar en esta carpeta; pulsa Intro para buscar en toda la unidad</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Copy what&apos;s picked on one side into the folder open on the other. Dragging across copies too; hold Shift while dragging to move instead.</source>
        <translation>Copia lo elegido en un lado a la carpeta abierta en el otro. Arrastrar de un lado a otro también copia; mantén Mayús al arrastrar para mover.</translation>
    </message>
    <message>
        <source>Paste the copied files here (Ctrl+V)</source>
        <translation>Pegar aquí los archivos copiados (Ctrl+V)</translation>
    </message>
    <message>
        <source>Close side by side (%1)</source>
        <translation>Cerrar lado a lado (%1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”.</source>
        <translation>No se pudo abrir «%1».</translation>
    </message>
    <message>
        <source>Previous (←)</source>
        <translation>Anterior (←)</translation>
    </message>
    <message>
        <source>Next (→)</source>
        <translation>Siguiente (→)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Open in its app</source>
        <translation>Abrir en su app</translation>
    </message>
    <message>
        <source>Close (Space or Esc)</source>
        <translation>Cerrar (Espacio o Esc)</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>A drive&apos;s model name</comment>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Asking the drive…</source>
        <translation>Preguntando a la unidad…</translation>
    </message>
    <message>
        <source>Verified</source>
        <comment>SMART status of a drive</comment>
        <translation>Verificado</translation>
    </message>
    <message>
        <source>Failing</source>
        <comment>SMART status of a drive</comment>
        <translation>Con fallos</translation>
    </message>
    <message>
        <source>the drive raised a critical warning</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>la unidad ha emitido un aviso crítico</translation>
    </message>
    <message>
        <source>the system reports its self-check as failing</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>el sistema indica que su autodiagnóstico falla</translation>
    </message>
    <message>
        <source>it&apos;s running hot (%1 °C)</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>se está calentando (%1 °C)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>it has used up its rated life</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>ha agotado su vida útil prevista</translation>
    </message>
    <message>
        <source>most of its rated life is used</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>ha consumido casi toda su vida útil prevista</translation>
    </message>
    <message>
        <source>Life left</source>
        <translation>Vida restante</translation>
    </message>
    <message>
        <source>it&apos;s running out of spare blocks</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>se está quedando sin bloques de reserva</translation>
    </message>
    <message>
        <source>Spare blocks</source>
        <translation>Bloques de reserva</translation>
    </message>
    <message>
        <source>it has recorded %1 data errors</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>ha registrado %1 errores de datos</translation>
    </message>
    <message>
        <source>Data errors</source>
        <translation>Errores de datos</translation>
    </message>
    <message>
        <source>Data written</source>
        <translation>Datos escritos</translation>
    </message>
    <message>
        <source>Powered on</source>
        <translation>Tiempo encendida</translation>
    </message>
    <message>
        <source>Unsafe shutdowns</source>
        <translation>Apagados inseguros</translation>
    </message>
    <message>
        <source>SMART status</source>
        <translation>Estado SMART</translation>
    </message>
    <message>
        <source>This drive needs attention</source>
        <translation>Esta unidad requiere atención</translation>
    </message>
    <message>
        <source>The drive reports that %1. Copy everything you want to keep off it now.</source>
        <translation>La unidad indica que %1. Copia ahora todo lo que quieras conservar.</translation>
    </message>
    <message>
        <source>Working, worth keeping an eye on</source>
        <translation>Funciona, pero conviene vigilarla</translation>
    </message>
    <message>
        <source>The drive works, but %1. Keep a backup of anything important on it.</source>
        <translation>La unidad funciona, pero %1. Guarda una copia de seguridad de todo lo importante que contenga.</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>En buen estado</translation>
    </message>
    <message>
        <source>The drive&apos;s own health log shows no problems.</source>
        <translation>El registro de estado de la propia unidad no muestra ningún problema.</translation>
    </message>
    <message>
        <source>This drive reports it&apos;s failing</source>
        <translation>Esta unidad indica que está fallando</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check says it&apos;s failing. Copy everything you want to keep off it now, then replace it.</source>
        <translation>El autodiagnóstico de la propia unidad indica que está fallando. Copia ahora todo lo que quieras conservar y luego sustitúyela.</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check passes. It doesn&apos;t share more detail with your computer.</source>
        <translation>El autodiagnóstico de la propia unidad es correcto. No comparte más detalles con tu ordenador.</translation>
    </message>
    <message>
        <source>Health data isn&apos;t available for this drive</source>
        <translation>No hay datos de estado para esta unidad</translation>
    </message>
    <message>
        <source>Most USB drives and adapters don&apos;t pass health data on to your computer. That&apos;s normal and doesn&apos;t mean anything is wrong. A speed test shows whether the drive still performs as it should.</source>
        <translation>La mayoría de las unidades y adaptadores USB no transmiten datos de estado a tu ordenador. Es normal y no significa que haya ningún problema. Una prueba de velocidad muestra si la unidad sigue rindiendo como debe.</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 hours (%2 days)</source>
        <translation>%1 horas (%2 días)</translation>
    </message>
    <message>
        <source>%1 hours (%2 years)</source>
        <translation>%1 horas (%2 años)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>Joins the last item of a list to the others: “A, B and C”</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Choose what to show on this side</source>
        <translation>Elige qué mostrar en este lado</translation>
    </message>
    <message>
        <source>Tarsel needs an administrator to turn on its background helper.</source>
        <translation>Tarsel necesita un administrador para activar su asistente en segundo plano.</translation>
    </message>
    <message>
        <source>Restarting the helper (up to 2 minutes)…</source>
        <translation>Reiniciando el asistente (hasta 2 minutos)…</translation>
    </message>
    <message>
        <source>Restart your computer to finish updating Tarsel. The system starts using the new Tarsel File System after a restart.</source>
        <translation>Reinicia el ordenador para terminar de actualizar Tarsel. El sistema empieza a usar el nuevo Tarsel File System después de reiniciar.</translation>
    </message>
    <message>
        <source>Tarsel File System isn&apos;t installed yet. Choose Try Again and enter an administrator&apos;s password.</source>
        <translation>Tarsel File System aún no está instalado. Elige «Reintentar» e introduce la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System in Settings</source>
        <translation>Activa Tarsel File System en la configuración</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background</source>
        <translation>Permite que Tarsel funcione en segundo plano</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. The previous version&apos;s helper is still running.</source>
        <translation>Reinicia el ordenador para terminar la actualización. El asistente de la versión anterior sigue en marcha.</translation>
    </message>
    <message>
        <source>The helper is allowed but not responding.</source>
        <translation>El asistente está permitido, pero no responde.</translation>
    </message>
    <message>
        <source>Connecting to helper…</source>
        <translation>Conectando con el asistente…</translation>
    </message>
    <message>
        <source>Waiting for an administrator&apos;s password…</source>
        <translation>Esperando la contraseña de un administrador…</translation>
    </message>
    <message>
        <source>Turning on the file system extension timed out.</source>
        <translation>Se agotó el tiempo para activar el sistema de archivos.</translation>
    </message>
    <message>
        <source>Registering helper…</source>
        <translation>Registrando el asistente…</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background, then come back.</source>
        <translation>Permite que Tarsel funcione en segundo plano y vuelve aquí.</translation>
    </message>
    <message>
        <source>Helper approval timed out.</source>
        <translation>Se agotó el tiempo para aprobar el asistente.</translation>
    </message>
    <message>
        <source>The helper didn&apos;t respond.</source>
        <translation>El asistente no respondió.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to DiskArbitration.</source>
        <translation>No se pudo conectar con DiskArbitration.</translation>
    </message>
    <message>
        <source>Tarsel File System is switched off.</source>
        <translation>Tarsel File System está desactivado.</translation>
    </message>
    <message>
        <source>Wait for it to finish, then try again.</source>
        <translation>Espera a que termine y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Tarsel wants to turn on Tarsel File System.</source>
        <translation>Tarsel quiere activar Tarsel File System.</translation>
    </message>
    <message>
        <source>Tarsel File System couldn&apos;t be turned on.</source>
        <translation>No se pudo activar Tarsel File System.</translation>
    </message>
    <message>
        <source>The system couldn&apos;t start the Tarsel File System.</source>
        <translation>El sistema no pudo iniciar Tarsel File System.</translation>
    </message>
    <message>
        <source>Tarsel needs its background helper to enable write access on this computer.</source>
        <translation>Tarsel necesita su asistente en segundo plano para activar la escritura en este ordenador.</translation>
    </message>
    <message>
        <source>Lets your computer read and write NTFS drives</source>
        <translation>Permite que tu ordenador lea y escriba unidades NTFS</translation>
    </message>
    <message>
        <source>Switches drives to Tarsel automatically</source>
        <translation>Pasa las unidades a Tarsel automáticamente</translation>
    </message>
    <message>
        <source>Tarsel includes its own NTFS file system, built on FUSE. Nothing else gets installed. An administrator turns it on once.</source>
        <translation>Tarsel incluye su propio sistema de archivos NTFS, basado en FUSE. No se instala nada más. Un administrador lo activa una vez.</translation>
    </message>
    <message>
        <source>On older systems, the system&apos;s own read-only driver sometimes opens NTFS drives first. Tarsel&apos;s helper hands them over to Tarsel automatically, so you never type a password. The system asks you to allow it once.</source>
        <translation>En sistemas antiguos, el controlador de solo lectura del propio sistema a veces abre primero las unidades NTFS. El asistente de Tarsel se las pasa a Tarsel automáticamente, así que nunca escribes una contraseña. El sistema te pide permiso una vez.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Status: this requirement is met</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Sin configurar</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Free space can&apos;t be read: this drive&apos;s folder is closed to you.</source>
        <translation>No se puede leer el espacio libre: la carpeta de esta unidad está cerrada para ti.</translation>
    </message>
</context>
</TS>
