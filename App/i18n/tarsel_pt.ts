<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Tarsel</name>
    <message>
        <source>Write access</source>
        <translation>Acesso de gravação</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Leitura e gravação</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Read &amp; Write</source>
        <translation>Leitura e gravação</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Alternando</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Trabalhando</translation>
    </message>
    <message>
        <source>Storage used</source>
        <translation>Armazenamento usado</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por cento</translation>
    </message>
    <message>
        <source>Switching…</source>
        <translation>Alternando…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Show this drive in the file manager</source>
        <translation>Mostrar esta unidade no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Ejetando…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>Safely eject this drive</source>
        <translation>Ejetar esta unidade com segurança</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 livres</translation>
    </message>
    <message>
        <source>total</source>
        <translation>no total</translation>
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
        <translation>O espaço livre aparece quando a unidade estiver montada.</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Usado %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Livre %1</translation>
    </message>
    <message>
        <source>Eject %1</source>
        <translation>Ejetar %1</translation>
    </message>
    <message>
        <source>Copy Device Identifier</source>
        <translation>Copiar identificador do dispositivo</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>%1 drives</source>
        <translation>Unidades %1</translation>
    </message>
    <message>
        <source>Plug in a drive or SD card</source>
        <translation>Conecte uma unidade ou um cartão SD</translation>
    </message>
    <message>
        <source>Phones &amp; cameras</source>
        <translation>Celulares e câmeras</translation>
    </message>
    <message>
        <source>Plug in an iPhone with its cable</source>
        <translation>Conecte um iPhone com o cabo</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Neste computador</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>Tab: the drive&apos;s files</extracomment>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>Tab: the drive&apos;s overview</extracomment>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Plug in a drive</source>
        <translation>Conecte uma unidade</translation>
    </message>
    <message>
        <source>Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.</source>
        <translation>O Tarsel está atento. Qualquer unidade do Windows (NTFS) abre com leitura e gravação assim que você a conecta.</translation>
    </message>
    <message>
        <source>USB sticks</source>
        <translation>Pen drives</translation>
    </message>
    <message>
        <source>SSDs &amp; hard drives</source>
        <translation>SSDs e discos rígidos</translation>
    </message>
    <message>
        <source>SD cards</source>
        <translation>Cartões SD</translation>
    </message>
    <message>
        <source>Tarsel also lives in your system tray, so you can close this window and keep working.</source>
        <translation>O Tarsel também fica na bandeja do sistema, então você pode fechar esta janela e continuar trabalhando.</translation>
    </message>
    <message>
        <source>Finishing the update</source>
        <translation>Concluindo a atualização</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Detalhes: </translation>
    </message>
    <message>
        <source>Force Eject</source>
        <translation>Forçar ejeção</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forçar</translation>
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
        <translation>Procurar atualizações…</translation>
    </message>
    <message>
        <source>Refresh Drives</source>
        <translation>Atualizar unidades</translation>
    </message>
    <message>
        <source>Tarsel Setup Guide</source>
        <translation>Guia de configuração do Tarsel</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Solução de problemas</translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation>Falar com o suporte…</translation>
    </message>
    <message>
        <source>Quit Tarsel</source>
        <translation>Sair do Tarsel</translation>
    </message>
    <message>
        <source>Switching to read &amp; write…</source>
        <translation>Alternando para leitura e gravação…</translation>
    </message>
    <message>
        <source>Switching to read-only…</source>
        <translation>Alternando para somente leitura…</translation>
    </message>
    <message>
        <source>Not mounted</source>
        <translation>Não montada</translation>
    </message>
    <message>
        <source>Read &amp; write</source>
        <translation>Leitura e gravação</translation>
    </message>
    <message>
        <source> · Read-only</source>
        <translation> · Somente leitura</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source> free</source>
        <translation> livres</translation>
    </message>
    <message>
        <source>Write access for </source>
        <translation>Acesso de gravação para </translation>
    </message>
    <message>
        <source>Setup needed</source>
        <translation>Configuração necessária</translation>
    </message>
    <message>
        <source>Finishing update…</source>
        <translation>Concluindo a atualização…</translation>
    </message>
    <message>
        <source>Restart to finish update</source>
        <translation>Reinicie para concluir a atualização</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Any Windows (NTFS) drive opens with read and write.</source>
        <translation>Qualquer unidade do Windows (NTFS) abre com leitura e gravação.</translation>
    </message>
    <message>
        <source>Open Tarsel</source>
        <translation>Abrir o Tarsel</translation>
    </message>
    <message>
        <source>Eject All</source>
        <translation>Ejetar tudo</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings page title</comment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Settings page title</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings page title</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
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
        <translation>Conclua a configuração para gravar nas unidades</translation>
    </message>
    <message>
        <source>Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.</source>
        <translation>O Tarsel está reiniciando seu assistente após a atualização. As unidades voltam a leitura e gravação em 2 minutos.</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Reinício necessário</translation>
    </message>
    <message>
        <source>Restart your computer to finish Tarsel&apos;s update</source>
        <translation>Reinicie o computador para concluir a atualização do Tarsel</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Short status: Tarsel works</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Tarsel is ready</source>
        <translation>O Tarsel está pronto</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Ajustes (Ctrl+,)</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Zero KB</translation>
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
        <translation>Não foi possível montar a unidade (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t eject the drive (%1).</source>
        <translation>Não foi possível ejetar a unidade (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t unmount the drive (%1).</source>
        <translation>Não foi possível desmontar a unidade (%1).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>o tempo esgotou</translation>
    </message>
    <message>
        <source>error %1</source>
        <comment>An error code</comment>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>The drive %1 is no longer connected.</source>
        <translation>A unidade %1 não está mais conectada.</translation>
    </message>
    <message>
        <source>NTFS · Not mounted</source>
        <translation>NTFS · Não montada</translation>
    </message>
    <message>
        <source>NTFS · Read-only</source>
        <translation>NTFS · Somente leitura</translation>
    </message>
    <message>
        <source>NTFS · Read &amp; write</source>
        <translation>NTFS · Leitura e gravação</translation>
    </message>
    <message>
        <source>%1 · Read-only</source>
        <translation>%1 · Somente leitura</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 livres</translation>
    </message>
    <message>
        <source>Switching to read and write…</source>
        <translation>Alternando para leitura e gravação…</translation>
    </message>
    <message>
        <source>Read-only, opened by Linux</source>
        <translation>Somente leitura, aberta pelo Linux</translation>
    </message>
    <message>
        <source>Read-only, through Tarsel</source>
        <translation>Somente leitura, pelo Tarsel</translation>
    </message>
    <message>
        <source>Read and write, through Tarsel</source>
        <translation>Leitura e gravação, pelo Tarsel</translation>
    </message>
    <message>
        <source>Read and write, built into Linux</source>
        <translation>Leitura e gravação, integrada ao Linux</translation>
    </message>
    <message>
        <source>Read-only (the drive or card is locked)</source>
        <translation>Somente leitura (a unidade ou o cartão está travado)</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Label: the drive&apos;s file system, e.g. NTFS</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Label: how the drive is connected, e.g. USB</comment>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Label: the drive&apos;s device name, e.g. disk4s1</comment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Mounted at</source>
        <translation>Montada em</translation>
    </message>
    <message>
        <source>Finish setup to turn on writing.</source>
        <translation>Conclua a configuração para ativar a gravação.</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Writing turns back on within 2 minutes.</source>
        <translation>O Tarsel está concluindo a atualização. A gravação volta em 2 minutos.</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. Writing turns back on after that.</source>
        <translation>Reinicie o computador para concluir a atualização. Depois disso a gravação volta.</translation>
    </message>
    <message>
        <source>Opening again after the update. If Linux is slow to start the new Tarsel File System, this can take a few minutes.</source>
        <translation>Abrindo de novo após a atualização. Se o Linux demorar para iniciar o novo Tarsel File System, isso pode levar alguns minutos.</translation>
    </message>
    <message>
        <source>Turning on write access. This takes a moment.</source>
        <translation>Ativando o acesso de gravação. Leva um instante.</translation>
    </message>
    <message>
        <source>Saving any pending changes, then switching to read-only.</source>
        <translation>Salvando as alterações pendentes e alternando para somente leitura.</translation>
    </message>
    <message>
        <source>Not mounted. Flip to Read &amp; Write to open it with write access.</source>
        <translation>Não montada. Mude para Leitura e gravação para abri-la com acesso de gravação.</translation>
    </message>
    <message>
        <source>Files on this drive can be created, changed and deleted.</source>
        <translation>Nesta unidade é possível criar, alterar e apagar arquivos.</translation>
    </message>
    <message>
        <source>Nothing on this drive can be changed. Flip to Read &amp; Write to edit it.</source>
        <translation>Nada nesta unidade pode ser alterado. Mude para Leitura e gravação para editá-la.</translation>
    </message>
    <message>
        <source>%1 drives work on every Linux computer without Tarsel. They&apos;re listed here so you can manage all your drives in one window.</source>
        <translation>Unidades %1 funcionam em qualquer computador com Linux sem o Tarsel. Elas aparecem aqui para você gerenciar todas as unidades em uma janela.</translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it&apos;s an SD card, check the small lock switch on its side.</source>
        <translation>O Linux abriu esta unidade como somente leitura. Se for um cartão SD, confira a pequena trava na lateral.</translation>
    </message>
    <message>
        <source>Linux needs you to allow Tarsel File System once.</source>
        <translation>O Linux precisa que você permita o Tarsel File System uma vez.</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Abrir a configuração</translation>
    </message>
    <message>
        <source>Drives switch back to read and write by themselves in about 2 minutes. To finish right away, restart your computer.</source>
        <translation>As unidades voltam sozinhas a leitura e gravação em cerca de 2 minutos. Para concluir agora, reinicie o computador.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update</source>
        <translation>Reinicie o computador para concluir a atualização</translation>
    </message>
    <message>
        <source>Tarsel was updated, and Linux uses the new version after a restart. Until then drives open read-only.</source>
        <translation>O Tarsel foi atualizado e o Linux usa a nova versão após reiniciar. Até lá as unidades abrem como somente leitura.</translation>
    </message>
    <message>
        <source>Shows the system&apos;s Restart dialog. Your computer only restarts if you confirm.</source>
        <translation>Mostra a janela de reinício do sistema. O computador só reinicia se você confirmar.</translation>
    </message>
    <message>
        <source>Checking the new version…</source>
        <translation>Verificando a nova versão…</translation>
    </message>
    <message>
        <source>Checking Tarsel File System…</source>
        <translation>Verificando o Tarsel File System…</translation>
    </message>
    <message>
        <source>Waiting for the previous helper to close…</source>
        <translation>Aguardando o assistente anterior fechar…</translation>
    </message>
    <message>
        <source>Starting the new helper…</source>
        <translation>Iniciando o novo assistente…</translation>
    </message>
    <message>
        <source>Almost done…</source>
        <translation>Quase pronto…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>The Desktop folder</comment>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>The Documents folder</comment>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>The Downloads folder</comment>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to open this folder. Check the folder&apos;s permissions, or allow Tarsel to read it.</source>
        <translation>O Tarsel não tem permissão para abrir esta pasta. Confira as permissões da pasta ou permita que o Tarsel a leia.</translation>
    </message>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Esta pasta não existe mais.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 arquivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 arquivos</translation>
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
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Move Items Here</source>
        <translation>Mover itens para cá</translation>
    </message>
    <message>
        <source>Get Info</source>
        <translation>Obter informações</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Ocultar arquivos ocultos</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Mostrar arquivos ocultos</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <comment>The usual app in the Open With menu</comment>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Abrir com</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Visualização rápida</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>Copiar “%1”</translation>
    </message>
    <message>
        <source>Copy %1 Items</source>
        <translation>Copiar %1 itens</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Copiar para</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Mover para</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Compress “%1”</source>
        <translation>Comprimir “%1”</translation>
    </message>
    <message>
        <source>Compress %1 Items</source>
        <translation>Comprimir %1 itens</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para o lixo</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>cópia</translation>
    </message>
    <message>
        <source>Reading photos…</source>
        <translation>Lendo fotos…</translation>
    </message>
    <message>
        <source>Unlock it and tap Trust</source>
        <translation>Desbloqueie e toque em Confiar</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>%1 photos and videos</source>
        <translation>%1 fotos e vídeos</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect</source>
        <translation>Não foi possível conectar</translation>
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
        <translation>O Tarsel segue o seu sistema, a menos que você escolha um idioma.</translation>
    </message>
    <message>
        <source>Same as System</source>
        <translation>Igual ao sistema</translation>
    </message>
    <message>
        <source>Wait until the copies finish: Tarsel closes and opens again to change language.</source>
        <translation>Aguarde o fim das cópias: o Tarsel fecha e abre de novo para mudar de idioma.</translation>
    </message>
    <message>
        <source>Tarsel closes and opens again in %1.</source>
        <translation>O Tarsel fecha e abre de novo em %1.</translation>
    </message>
    <message>
        <source>Reopen in English</source>
        <translation>Reabrir em português</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Enter a new name for “%1”.</source>
        <translation>Digite um novo nome para “%1”.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header: file name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer.</source>
        <translation>Leia e grave em unidades do Windows (NTFS) no seu computador.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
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
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Open Tarsel at login</source>
        <translation>Abrir o Tarsel ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives switch to read and write the moment they&apos;re plugged in.</source>
        <translation>Fica na bandeja do sistema, então as unidades passam a leitura e gravação assim que são conectadas.</translation>
    </message>
    <message>
        <source>Write on connect</source>
        <translation>Gravar ao conectar</translation>
    </message>
    <message>
        <source>Give NTFS drives read and write access as soon as they&apos;re connected.</source>
        <translation>Dar às unidades NTFS acesso de leitura e gravação assim que forem conectadas.</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Settings section title</comment>
        <translation>Cópia</translation>
    </message>
    <message>
        <source>Check copies</source>
        <translation>Verificar cópias</translation>
    </message>
    <message>
        <source>After copying, read every file back from the drive and compare its SHA-256 checksum with the original&apos;s. Copies take about twice as long. A copy that doesn&apos;t match is deleted, and you&apos;re told.</source>
        <translation>Depois de copiar, ler cada arquivo de volta da unidade e comparar sua soma SHA-256 com a do original. As cópias levam cerca do dobro do tempo. Uma cópia que não confere é apagada e você é avisado.</translation>
    </message>
    <message>
        <source>Check copies after copying</source>
        <translation>Verificar as cópias após copiar</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section title</comment>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Release Page ↗</source>
        <translation>Página da versão ↗</translation>
    </message>
    <message>
        <source>Check automatically</source>
        <translation>Verificar automaticamente</translation>
    </message>
    <message>
        <source>Once a day, and when Tarsel opens. Your package manager installs updates.</source>
        <translation>Uma vez por dia e quando o Tarsel abre. Seu gerenciador de pacotes instala as atualizações.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Almost on: your desktop is waiting for your OK. Turn Tarsel on in your desktop&apos;s startup applications.</source>
        <translation>Quase ligado: seu ambiente de trabalho aguarda sua confirmação. Ative o Tarsel nos aplicativos de inicialização do seu ambiente.</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Abrir pasta de início automático</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>Plug in a Windows (NTFS) drive. It opens with read and write, ready for your files.</source>
        <translation>Conecte uma unidade do Windows (NTFS). Ela abre com leitura e gravação, pronta para seus arquivos.</translation>
    </message>
    <message>
        <source>Listening for a drive…</source>
        <translation>Aguardando uma unidade…</translation>
    </message>
    <message>
        <source>It&apos;s yours. </source>
        <translation>É sua. </translation>
    </message>
    <message>
        <source>Write something.</source>
        <translation>Escreva algo.</translation>
    </message>
    <message>
        <source>%1 is ready. Drag any file onto it in the file manager to try it.</source>
        <translation>%1 está pronta. Arraste qualquer arquivo para ela no gerenciador de arquivos para testar.</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives are ready the moment they&apos;re plugged in.</source>
        <translation>Fica na bandeja do sistema, então as unidades ficam prontas assim que são conectadas.</translation>
    </message>
    <message>
        <source>Set up Tarsel</source>
        <translation>Configurar o Tarsel</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Passo %1 de 3</translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation>Cerca de um minuto</translation>
    </message>
    <message>
        <source>The one-time approvals your computer needs. Tarsel checks them every time it opens.</source>
        <translation>As aprovações únicas de que seu computador precisa. O Tarsel as verifica sempre que abre.</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Assistente em segundo plano</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Allow Helper</source>
        <translation>Permitir assistente</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Everything is turned on</source>
        <translation>Tudo está ativado</translation>
    </message>
    <message>
        <source>Something needs your OK</source>
        <translation>Algo precisa da sua aprovação</translation>
    </message>
    <message>
        <source>Background helper</source>
        <comment>Settings section title</comment>
        <translation>Assistente em segundo plano</translation>
    </message>
    <message>
        <source>Helper tools</source>
        <translation>Ferramentas do assistente</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Settings section title</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>File system still off?</source>
        <translation>O sistema de arquivos continua desligado?</translation>
    </message>
    <message>
        <source>Check that /sbin/mount.tarsel is installed and executable, then choose Check again.</source>
        <translation>Confira se /sbin/mount.tarsel está instalado e é executável e escolha Verificar de novo.</translation>
    </message>
    <message>
        <source>Setup Guide ↗</source>
        <translation>Guia de configuração ↗</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Ainda com problemas?</translation>
    </message>
    <message>
        <source>Open a support ticket on %1. A real person replies, usually within a day.</source>
        <translation>Abra um chamado de suporte em %1. Uma pessoa de verdade responde, normalmente em um dia.</translation>
    </message>
    <message>
        <source>Contact Support ↗</source>
        <translation>Falar com o suporte ↗</translation>
    </message>
    <message>
        <source>Welcome to Tarsel</source>
        <translation>Bem-vindo ao Tarsel</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bem-vindo ao</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer. Copy, rename and delete, like on any other disk.</source>
        <translation>Leia e grave em unidades do Windows (NTFS) no seu computador. Copie, renomeie e apague como em qualquer outro disco.</translation>
    </message>
    <message>
        <source>Write to NTFS drives</source>
        <translation>Grave em unidades NTFS</translation>
    </message>
    <message>
        <source>USB sticks, SSDs, hard drives and SD cards formatted for Windows.</source>
        <translation>Pen drives, SSDs, discos rígidos e cartões SD formatados para Windows.</translation>
    </message>
    <message>
        <source>Built into Linux</source>
        <translation>Integrado ao Linux</translation>
    </message>
    <message>
        <source>Uses the kernel&apos;s own file system interface, FUSE. Nothing else to install.</source>
        <translation>Usa a própria interface de sistemas de arquivos do kernel, o FUSE. Nada mais para instalar.</translation>
    </message>
    <message>
        <source>Always ready</source>
        <translation>Sempre pronto</translation>
    </message>
    <message>
        <source>Lives in your system tray and switches drives the moment they&apos;re plugged in.</source>
        <translation>Fica na bandeja do sistema e alterna as unidades assim que são conectadas.</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>faltam alguns segundos</translation>
    </message>
    <message>
        <source>about %1 seconds left</source>
        <translation>faltam cerca de %1 segundos</translation>
    </message>
    <message>
        <source>about %1 hours left</source>
        <translation>faltam cerca de %1 horas</translation>
    </message>
    <message>
        <source>about a minute left</source>
        <translation>falta cerca de um minuto</translation>
    </message>
    <message>
        <source>about %1 minutes left</source>
        <translation>faltam cerca de %1 minutos</translation>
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
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>What Tarsel does</source>
        <translation>O que o Tarsel faz</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System</source>
        <translation>Ative o Tarsel File System</translation>
    </message>
    <message>
        <source>Once per computer</source>
        <translation>Uma vez por computador</translation>
    </message>
    <message>
        <source>And you&apos;re done</source>
        <translation>E pronto</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, done</source>
        <translation>Passo %1 de 3: %2, concluído</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, current step</source>
        <translation>Passo %1 de 3: %2, passo atual</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2</source>
        <translation>Passo %1 de 3: %2</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Abrir itens de início</translation>
    </message>
    <message>
        <source>Approvals</source>
        <translation>Aprovações</translation>
    </message>
    <message>
        <source>Tarsel was updated. Your computer starts using the new Tarsel File System after a restart. Save your work, then restart your computer.</source>
        <translation>O Tarsel foi atualizado. Seu computador passa a usar o novo Tarsel File System após reiniciar. Salve seu trabalho e reinicie o computador.</translation>
    </message>
    <message>
        <source>Linux lets only an administrator switch on a new file system. It&apos;s one password, once per computer.</source>
        <translation>O Linux só deixa um administrador ativar um novo sistema de arquivos. É uma senha, uma vez por computador.</translation>
    </message>
    <message>
        <source>Until then Tarsel File System can show as missing. That&apos;s expected, and nothing needs changing.</source>
        <translation>Até lá o Tarsel File System pode aparecer como ausente. É normal, e nada precisa mudar.</translation>
    </message>
    <message>
        <source>No password prompt? Choose </source>
        <translation>Não apareceu a senha? Escolha </translation>
    </message>
    <message>
        <source> again, or ask an administrator to install </source>
        <translation> de novo ou peça a um administrador para instalar </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Reads and writes NTFS drives</source>
        <translation>Lê e grava em unidades NTFS</translation>
    </message>
    <message>
        <source>Allow the background helper</source>
        <translation>Permita o assistente em segundo plano</translation>
    </message>
    <message>
        <source>Tarsel was updated, but the previous version&apos;s helper is still running. A restart swaps it for the new one. Save your work, then restart your computer.</source>
        <translation>O Tarsel foi atualizado, mas o assistente da versão anterior ainda está rodando. Um reinício o troca pelo novo. Salve seu trabalho e reinicie o computador.</translation>
    </message>
    <message>
        <source>Until then drives open read-only. Nothing in your settings needs changing.</source>
        <translation>Até lá as unidades abrem como somente leitura. Nada precisa mudar nos seus ajustes.</translation>
    </message>
    <message>
        <source>Your computer asks for your password to confirm. That&apos;s your computer, not Tarsel.</source>
        <translation>Seu computador pede sua senha para confirmar. É o seu computador, não o Tarsel.</translation>
    </message>
    <message>
        <source>Hands NTFS drives over to Tarsel</source>
        <translation>Passa as unidades NTFS para o Tarsel</translation>
    </message>
    <message>
        <source>Tarsel File System and its helper are on</source>
        <translation>O Tarsel File System e seu assistente estão ativados</translation>
    </message>
    <message>
        <source>Tarsel File System is on</source>
        <translation>O Tarsel File System está ativado</translation>
    </message>
    <message>
        <source>Your computer now hands your NTFS drives to Tarsel. You won&apos;t need to do this again on this computer.</source>
        <translation>Seu computador agora passa suas unidades NTFS para o Tarsel. Você não vai precisar fazer isso de novo neste computador.</translation>
    </message>
    <message>
        <source>On</source>
        <comment>A switch&apos;s state</comment>
        <extracomment>A switch&apos;s state</extracomment>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Changed your mind later? An administrator can remove /sbin/mount.tarsel.</source>
        <translation>Mudou de ideia? Um administrador pode remover /sbin/mount.tarsel.</translation>
    </message>
    <message>
        <source>Approval %1 of %2</source>
        <translation>Aprovação %1 de %2</translation>
    </message>
    <message>
        <source>Waiting for a restart</source>
        <translation>Aguardando um reinício</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>Ainda não ativado</translation>
    </message>
    <message>
        <source>Watching for the switch…</source>
        <translation>Aguardando o interruptor…</translation>
    </message>
    <message>
        <source>%1 is on in Tarsel&apos;s settings.</source>
        <translation>%1 está ativado nos ajustes do Tarsel.</translation>
    </message>
    <message>
        <source>In %1, %2: turn on %3.</source>
        <translation>Em %1, %2: ative %3.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Waiting for your approval in Login Items</source>
        <translation>Aguardando sua aprovação nos itens de início</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Enabled · version %1</source>
        <translation>Ativado · versão %1</translation>
    </message>
    <message>
        <source>Missing from the app</source>
        <translation>Ausente do aplicativo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Tarsel %1 is available. Your package manager installs it.</source>
        <translation>O Tarsel %1 está disponível. Seu gerenciador de pacotes o instala.</translation>
    </message>
    <message>
        <source>Updates are switched on in released builds.</source>
        <translation>As atualizações são ativadas nas versões publicadas.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ainda não verificado.</translation>
    </message>
    <message>
        <source>Last checked %1.</source>
        <translation>Última verificação: %1.</translation>
    </message>
    <message>
        <source>Checked at %1</source>
        <translation>Verificado às %1</translation>
    </message>
    <message>
        <source>Not mounted · %1 free</source>
        <translation>Não montada · %1 livres</translation>
    </message>
    <message>
        <source>Read &amp; write · %1 free</source>
        <translation>Leitura e gravação · %1 livres</translation>
    </message>
    <message>
        <source>Read-only · %1 free</source>
        <translation>Somente leitura · %1 livres</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Setup guide and help</source>
        <translation>Guia de configuração e ajuda</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Falar com o suporte</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>© %1. Tarsel&apos;s NTFS engine is ntfs-3g, used under the GNU General Public License, version 2 or later. Qt, libfuse, ICU and the fonts are used under their own licences.</source>
        <translation>© %1. O motor NTFS do Tarsel é o ntfs-3g, usado sob a Licença Pública Geral GNU, versão 2 ou posterior. Qt, libfuse, ICU e as fontes são usados sob suas próprias licenças.</translation>
    </message>
    <message>
        <source>Another app is using %1. Quit it, then plug it in again.</source>
        <translation>Outro aplicativo está usando %1. Feche-o e conecte de novo.</translation>
    </message>
    <message>
        <source>%1 was disconnected.</source>
        <translation>%1 foi desconectado.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t open</source>
        <translation>%1 não está aberta</translation>
    </message>
    <message>
        <source>Plug it in again to see its files.</source>
        <translation>Conecte-a de novo para ver seus arquivos.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write to open it, or plug it in again.</source>
        <translation>Ative Leitura e gravação para abri-la ou conecte-a de novo.</translation>
    </message>
    <message>
        <source>Can&apos;t open this folder</source>
        <translation>Não é possível abrir esta pasta</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>Nada corresponde a “%1”</translation>
    </message>
    <message>
        <source>Try searching all of %1.</source>
        <translation>Tente pesquisar em todo o %1.</translation>
    </message>
    <message>
        <source>Try searching all of the drive.</source>
        <translation>Tente pesquisar em toda a unidade.</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Esta pasta está vazia</translation>
    </message>
    <message>
        <source>Drop files here to copy them in.</source>
        <translation>Solte arquivos aqui para copiá-los.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write</source>
        <translation>Ativar leitura e gravação</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header: file size</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Where</source>
        <extracomment>Column header: the folder a search result is in / Column header: file type</extracomment>
        <translation>Local</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Back (Ctrl+[)</source>
        <translation>Voltar (Ctrl+[)</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>Avançar (Ctrl+])</translation>
    </message>
    <message>
        <source>New Folder (Ctrl+Shift+N)</source>
        <translation>Nova pasta (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Finish setup to add, rename or delete files.</source>
        <translation>Você pode abrir e copiar arquivos dela. Conclua a configuração para adicionar, renomear ou apagar arquivos.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Tarsel is finishing its update; writing turns back on within 2 minutes.</source>
        <translation>Você pode abrir e copiar arquivos dela. O Tarsel está concluindo a atualização; a gravação volta em 2 minutos.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Restart your computer to finish Tarsel&apos;s update, then writing turns back on.</source>
        <translation>Você pode abrir e copiar arquivos dela. Reinicie o computador para concluir a atualização do Tarsel e a gravação volta.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. To add, rename or delete files, turn on Read &amp; Write.</source>
        <translation>Você pode abrir e copiar arquivos dela. Para adicionar, renomear ou apagar arquivos, ative Leitura e gravação.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 é somente leitura</translation>
    </message>
    <message>
        <source>Turning on…</source>
        <translation>Ativando…</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Pesquisar:</translation>
    </message>
    <message>
        <source>This Folder</source>
        <translation>Esta pasta</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>Todo o %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Pesquisando…</translation>
    </message>
    <message>
        <source>Tarsel&apos;s background helper didn&apos;t answer (%1). Restart your computer, then try again.</source>
        <translation>O assistente em segundo plano do Tarsel não respondeu (%1). Reinicie o computador e tente de novo.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Delete it right away? You can&apos;t undo this.</source>
        <translation>Apagar agora? Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Delete them right away? You can&apos;t undo this.</source>
        <translation>Apagá-los agora? Não é possível desfazer.</translation>
    </message>
    <message>
        <source>This drive has no Trash. %1</source>
        <translation>Esta unidade não tem lixo. %1</translation>
    </message>
    <message>
        <source>This drive has no Trash.</source>
        <translation>Esta unidade não tem lixo.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>After a list of items: “and 3 more”</comment>
        <translation>e mais %1</translation>
    </message>
    <message>
        <source>%1 can&apos;t be moved to the Trash</source>
        <translation>%1 não pode ir para o lixo</translation>
    </message>
    <message>
        <source>%1 items can&apos;t be moved to the Trash</source>
        <translation>%1 itens não podem ir para o lixo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Mais</translation>
    </message>
    <message>
        <source>Loading from the phone…</source>
        <translation>Carregando do celular…</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Pick this one for copying</source>
        <translation>Escolher esta para copiar</translation>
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
        <translation>Lendo fotos e vídeos de %1…</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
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
        <translation>Clique nas fotos para escolhê-las, clique duas vezes para ver uma em tamanho real ou arraste-as para uma unidade, uma pasta ou o gerenciador de arquivos. Copiar nunca remove nada de %1.</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Choose where copies go</source>
        <translation>Escolha para onde vão as cópias</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Mover…</translation>
    </message>
    <message>
        <source>Copy, check, then delete them from %1</source>
        <translation>Copiar, verificar e depois apagar de %1</translation>
    </message>
    <message>
        <source>Copy them; they stay on %1</source>
        <translation>Copiar; elas ficam em %1</translation>
    </message>
    <message>
        <source>View Full Size</source>
        <translation>Ver em tamanho real</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Desescolher</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Copy to “%1”</source>
        <translation>Copiar para “%1”</translation>
    </message>
    <message>
        <source>Copy to Another Folder…</source>
        <translation>Copiar para outra pasta…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Convert HEIC photos to JPG (for Windows PCs)</source>
        <translation>Converter fotos HEIC para JPG (para PCs com Windows)</translation>
    </message>
    <message>
        <source>Choose where to copy the photos and videos. New Folder makes a new one.</source>
        <translation>Escolha onde copiar as fotos e os vídeos. Nova pasta cria uma nova.</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Side by side: no drive or folder picked yet</extracomment>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Trust This Computer?</source>
        <translation>Confiar neste computador?</translation>
    </message>
    <message>
        <source>Your settings and data will be accessible from this computer.</source>
        <translation>Seus ajustes e dados ficarão acessíveis a partir deste computador.</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Confiar</translation>
    </message>
    <message>
        <source>Don&apos;t Trust</source>
        <translation>Não confiar</translation>
    </message>
    <message>
        <source>Unlock your %1</source>
        <translation>Desbloqueie seu %1</translation>
    </message>
    <message>
        <source>Then tap Trust and enter your passcode. Your photos and videos show up here right away.</source>
        <translation>Depois toque em Confiar e digite seu código. Suas fotos e vídeos aparecem aqui na hora.</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Aguardando %1…</translation>
    </message>
    <message>
        <source>Only needed the first time you connect it to this computer.</source>
        <translation>Só é necessário na primeira vez que você o conecta a este computador.</translation>
    </message>
    <message>
        <source>Check &amp; repair</source>
        <translation>Verificar e reparar</translation>
    </message>
    <message>
        <source>The system checks the drive&apos;s %1 file system (it&apos;s unmounted for a moment). If it finds problems, it can repair them.</source>
        <translation>O sistema verifica o sistema de arquivos %1 da unidade (ela é desmontada por um instante). Se encontrar problemas, pode repará-los.</translation>
    </message>
    <message>
        <source>Tarsel checks the drive&apos;s NTFS structure without changing anything (it&apos;s unmounted for a moment). If it finds problems, it can fix the common ones: a damaged journal, a mismatched copy of the file table, a broken backup boot sector.</source>
        <translation>O Tarsel verifica a estrutura NTFS da unidade sem alterar nada (ela é desmontada por um instante). Se encontrar problemas, pode corrigir os comuns: um diário danificado, uma cópia da tabela de arquivos que não confere, um setor de inicialização reserva quebrado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Não foi possível concluir</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Nenhum problema encontrado</translation>
    </message>
    <message>
        <source>The file system on %1 is in order.</source>
        <translation>O sistema de arquivos de %1 está em ordem.</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Problemas encontrados</translation>
    </message>
    <message>
        <source>A repair can fix them. Nothing has been changed yet. If the drive holds files you can&apos;t replace, copy them off first.</source>
        <translation>Um reparo pode corrigi-los. Nada foi alterado ainda. Se a unidade tiver arquivos insubstituíveis, copie-os antes.</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message>
        <source>The system repaired the file system.</source>
        <translation>O sistema reparou o sistema de arquivos.</translation>
    </message>
    <message>
        <source>The problems are fixed. Windows will also run its own full check (chkdsk) the next time the drive is connected to a PC; Tarsel opens it normally meanwhile.</source>
        <translation>Os problemas foram corrigidos. O Windows também fará sua própria verificação completa (chkdsk) na próxima vez que a unidade for conectada a um PC; enquanto isso o Tarsel a abre normalmente.</translation>
    </message>
    <message>
        <source>Windows is paused on this drive</source>
        <translation>O Windows está pausado nesta unidade</translation>
    </message>
    <message>
        <source>Windows hibernated (Fast Startup) instead of shutting down, so nothing on the drive may be changed yet. Connect it to the PC, start Windows, then hold Shift while you click Shut Down. Tarsel can open it read-only meanwhile.</source>
        <translation>O Windows hibernou (inicialização rápida) em vez de desligar, então nada na unidade pode ser alterado ainda. Conecte-a ao PC, inicie o Windows e segure Shift ao clicar em Desligar. Enquanto isso o Tarsel pode abri-la como somente leitura.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Clean up Mac files</source>
        <translation>Limpar arquivos de Mac</translation>
    </message>
    <message>
        <source>macOS leaves hidden files on the drives it uses: a “._” file next to many of your files, a “.DS_Store” file in folders, and its search index and logs at the top of the drive. Windows PCs, TVs and car stereos show them as extra files. Tarsel finds them and removes only those. Your own files are never touched.</source>
        <translation>O macOS deixa arquivos ocultos nas unidades que usa: um arquivo “._” ao lado de muitos dos seus arquivos, um arquivo “.DS_Store” nas pastas e seu índice de pesquisa e registros na raiz da unidade. PCs com Windows, TVs e som de carro os mostram como arquivos a mais. O Tarsel os encontra e remove só esses. Seus próprios arquivos nunca são tocados.</translation>
    </message>
    <message>
        <source>Looking through the drive…</source>
        <translation>Examinando a unidade…</translation>
    </message>
    <message>
        <source>%1 items checked</source>
        <translation>%1 itens examinados</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Nada para limpar</translation>
    </message>
    <message>
        <source>There are no Mac files on %1.</source>
        <translation>Não há arquivos de Mac em %1.</translation>
    </message>
    <message>
        <source>Found on %1</source>
        <translation>Encontrado em %1</translation>
    </message>
    <message>
        <source>Empty this drive&apos;s Trash too</source>
        <translation>Esvaziar também o lixo desta unidade</translation>
    </message>
    <message>
        <source>“._” files</source>
        <translation>Arquivos “._”</translation>
    </message>
    <message>
        <source>“.DS_Store” files</source>
        <translation>Arquivos “.DS_Store”</translation>
    </message>
    <message>
        <source>macOS index and logs</source>
        <translation>Índice e registros do macOS</translation>
    </message>
    <message>
        <source>This drive&apos;s Trash</source>
        <translation>Lixo desta unidade</translation>
    </message>
    <message>
        <source>1 hidden file that holds Mac-only details of your files</source>
        <translation>1 arquivo oculto com detalhes dos seus arquivos que só o Mac usa</translation>
    </message>
    <message>
        <source>%1 hidden files that hold Mac-only details of your files</source>
        <translation>%1 arquivos ocultos com detalhes dos seus arquivos que só o Mac usa</translation>
    </message>
    <message>
        <source>1 file that remembers how a Mac showed a folder</source>
        <translation>1 arquivo que lembra como um Mac mostrava uma pasta</translation>
    </message>
    <message>
        <source>%1 files that remember how a Mac showed a folder</source>
        <translation>%1 arquivos que lembram como um Mac mostrava uma pasta</translation>
    </message>
    <message>
        <source>1 folder where macOS keeps its search index and change log</source>
        <translation>1 pasta onde o macOS guarda seu índice de pesquisa e registro de alterações</translation>
    </message>
    <message>
        <source>%1 folders where macOS keeps its search index and change log</source>
        <translation>%1 pastas onde o macOS guarda seu índice de pesquisa e registro de alterações</translation>
    </message>
    <message>
        <source>Files moved to the Trash from this drive. Tick to empty it too.</source>
        <translation>Arquivos movidos para o lixo desta unidade. Marque para esvaziá-lo também.</translation>
    </message>
    <message>
        <source>Mac-only details kept in “._” files, such as tags set on a Mac, are lost on this drive. The files themselves stay as they are.</source>
        <translation>Detalhes só do Mac guardados em arquivos “._”, como as etiquetas postas num Mac, se perdem nesta unidade. Os arquivos em si ficam como estão.</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Removendo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Place in the viewer: “3 of 120”</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Keep the drive connected until this finishes.</source>
        <translation>Mantenha a unidade conectada até terminar.</translation>
    </message>
    <message>
        <source>Partly cleaned up</source>
        <translation>Limpeza parcial</translation>
    </message>
    <message>
        <source>Cleaned up</source>
        <translation>Limpo</translation>
    </message>
    <message>
        <source>Removed %1 items. %2 couldn&apos;t be removed: %3</source>
        <translation>%1 itens removidos. %2 não puderam ser removidos: %3</translation>
    </message>
    <message>
        <source>Removed 1 item (%1).</source>
        <translation>1 item removido (%1).</translation>
    </message>
    <message>
        <source>Removed %1 items (%2).</source>
        <translation>%1 itens removidos (%2).</translation>
    </message>
    <message>
        <source>macOS adds its index and log folders back while the drive is connected to a Mac. Eject it now to take it to a Windows PC, TV or car.</source>
        <translation>O macOS recria suas pastas de índice e registros enquanto a unidade está conectada a um Mac. Ejete-a agora para levá-la a um PC com Windows, uma TV ou o carro.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Remove 1 item</source>
        <translation>Remover 1 item</translation>
    </message>
    <message>
        <source>Remove %1 items</source>
        <translation>Remover %1 itens</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Examinar de novo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Erase everything on this drive, including %1. This can&apos;t be undone.</source>
        <translation>Apagar tudo nesta unidade, incluindo %1. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Erase everything on “%1”. This can&apos;t be undone.</source>
        <translation>Apagar tudo em “%1”. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Erase &amp; format</source>
        <translation>Apagar e formatar</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>Switch on the Tarsel File System first (Settings ▸ System) to format as NTFS.</source>
        <translation>Ative primeiro o Tarsel File System (Ajustes ▸ Sistema) para formatar como NTFS.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>The whole drive</source>
        <translation>A unidade inteira</translation>
    </message>
    <message>
        <source>Only “%1”</source>
        <translation>Somente “%1”</translation>
    </message>
    <message>
        <source>Formatted as %1</source>
        <translation>Formatada como %1</translation>
    </message>
    <message>
        <source>“%1” is empty and ready to use.</source>
        <translation>“%1” está vazia e pronta para uso.</translation>
    </message>
    <message>
        <source>Erase drive</source>
        <translation>Apagar unidade</translation>
    </message>
    <message>
        <source>Erase volume</source>
        <translation>Apagar volume</translation>
    </message>
    <message>
        <source>Allow Tarsel&apos;s background helper, and checks and formats won&apos;t ask for your password again.</source>
        <translation>Permita o assistente em segundo plano do Tarsel e verificações e formatações não pedirão mais sua senha.</translation>
    </message>
    <message>
        <source>To skip the password next time, turn on Tarsel&apos;s background helper. It asks for your password once.</source>
        <translation>Para não digitar a senha da próxima vez, ative o assistente em segundo plano do Tarsel. Ele pede sua senha uma vez.</translation>
    </message>
    <message>
        <source>Turn On Helper</source>
        <translation>Ativar assistente</translation>
    </message>
    <message>
        <source>Write</source>
        <comment>Speed test result</comment>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Read (existing files)</source>
        <comment>Speed test result</comment>
        <translation>Leitura (arquivos existentes)</translation>
    </message>
    <message>
        <source>Read</source>
        <comment>Speed test result</comment>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Teste de velocidade</translation>
    </message>
    <message>
        <source>Tarsel writes a test file of up to 1 GB to the drive, reads it back and deletes it. Nothing else on the drive is touched. It takes up to half a minute.</source>
        <translation>O Tarsel grava na unidade um arquivo de teste de até 1 GB, lê de volta e o apaga. Nada mais na unidade é tocado. Leva até meio minuto.</translation>
    </message>
    <message>
        <source>This drive is read-only, so Tarsel measures how fast it reads, using files already on it. Nothing is changed.</source>
        <translation>Esta unidade é somente leitura, então o Tarsel mede a velocidade de leitura usando arquivos que já estão nela. Nada é alterado.</translation>
    </message>
    <message>
        <source>Writing</source>
        <comment>Speed test in progress</comment>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>Speed test in progress</comment>
        <translation>Lendo</translation>
    </message>
    <message>
        <source>Keep the drive connected until the test finishes.</source>
        <translation>Mantenha a unidade conectada até o teste terminar.</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Testar de novo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Precisa de atenção</translation>
    </message>
    <message>
        <source>Drag to make one side wider. Double-click for two equal sides.</source>
        <extracomment>Side by side: tooltip on the line between the two sides</extracomment>
        <translation>Arraste para alargar um lado. Clique duas vezes para dois lados iguais.</translation>
    </message>
    <message>
        <source>Drag this bar onto the other side to swap the two sides.</source>
        <extracomment>Side by side: tooltip on the bar at the top of each side</extracomment>
        <translation>Arraste esta barra para o outro lado para trocar os dois lados.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button: go back to the previous folder</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Enclosing folder (Ctrl+Up)</source>
        <translation>Pasta superior (Ctrl+Cima)</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Button: resume the copy</comment>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Button: pause the copy</comment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Button: stop the copy</comment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button: close the finished copy&apos;s row</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Install Anyway</source>
        <translation>Instalar mesmo assim</translation>
    </message>
    <message>
        <source>%1 is read-only for a moment</source>
        <translation>%1 está somente leitura por um momento</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Drives switch back to read and write within 2 minutes; then copy again.</source>
        <translation>O Tarsel está concluindo a atualização. As unidades voltam a leitura e gravação em 2 minutos; depois copie de novo.</translation>
    </message>
    <message>
        <source>%1 is read-only until you restart</source>
        <translation>%1 está somente leitura até você reiniciar</translation>
    </message>
    <message>
        <source>Tarsel was updated, and the system uses the new version after a restart. Restart your computer, then copy again.</source>
        <translation>O Tarsel foi atualizado e o sistema usa a nova versão após reiniciar. Reinicie o computador e copie de novo.</translation>
    </message>
    <message>
        <source>Finish setting up Tarsel, then copy again.</source>
        <translation>Conclua a configuração do Tarsel e copie de novo.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write, then copy again.</source>
        <translation>Ative Leitura e gravação e copie de novo.</translation>
    </message>
    <message>
        <source>Finish Setup</source>
        <translation>Concluir configuração</translation>
    </message>
    <message>
        <source>This drive is read-only</source>
        <translation>Esta unidade é somente leitura</translation>
    </message>
    <message>
        <source>Files can&apos;t be copied to it.</source>
        <translation>Não é possível copiar arquivos para ela.</translation>
    </message>
    <message>
        <source>A drive is in use.</source>
        <translation>Uma unidade está em uso.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source> · Connected by USB</source>
        <translation> · Conectado por USB</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Escolha uma pasta</translation>
    </message>
    <message>
        <source>“%1” is read-only</source>
        <translation>“%1” é somente leitura</translation>
    </message>
    <message>
        <source>Open a folder you can write to on the right.</source>
        <translation>Abra à direita uma pasta em que você possa gravar.</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Data desconhecida</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <comment>A folder on a drive: “Holiday · on USB DRIVE”</comment>
        <translation>%1 · em %2</translation>
    </message>
    <message>
        <source>1 photo or video</source>
        <translation>1 foto ou vídeo</translation>
    </message>
    <message>
        <source>Pick photos and videos to copy</source>
        <translation>Escolha fotos e vídeos para copiar</translation>
    </message>
    <message>
        <source>%1 picked · %2</source>
        <translation>%1 escolhidos · %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>Copiar %1 para %2</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>Copiar para %1</translation>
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
        <translation>Mover %1 para “%2”?</translation>
    </message>
    <message>
        <source>Tarsel copies them, checks each copy, then deletes them from %1. Anything that&apos;s already there, or whose copy can&apos;t be checked, stays on %1.</source>
        <translation>O Tarsel os copia, verifica cada cópia e depois os apaga de %1. O que já estiver lá, ou cuja cópia não puder ser verificada, fica em %1.</translation>
    </message>
    <message>
        <source>For Windows and exFAT drives</source>
        <translation>Para unidades do Windows e exFAT</translation>
    </message>
    <message>
        <source>Mount the drive first</source>
        <translation>Monte a unidade primeiro</translation>
    </message>
    <message>
        <source>Hidden ._ and .DS_Store files</source>
        <translation>Arquivos ocultos ._ e .DS_Store</translation>
    </message>
    <message>
        <source>Needs Read &amp; Write</source>
        <translation>Precisa de leitura e gravação</translation>
    </message>
    <message>
        <source>How fast it reads and writes</source>
        <translation>A velocidade de leitura e gravação</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Saúde do disco</translation>
    </message>
    <message>
        <source>What the drive says about itself</source>
        <translation>O que a unidade diz sobre si mesma</translation>
    </message>
    <message>
        <source>Find and fix file-system errors</source>
        <translation>Encontrar e corrigir erros do sistema de arquivos</translation>
    </message>
    <message>
        <source>NTFS, exFAT and FAT32</source>
        <translation>NTFS, exFAT e FAT32</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Medido com %2 de dados.</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data; the test file is deleted.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 Medido com %2 de dados; o arquivo de teste é apagado.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Interrompido.</translation>
    </message>
    <message>
        <source>There aren&apos;t enough files on this drive to measure its read speed (at least 32 MB is needed).</source>
        <translation>Não há arquivos suficientes nesta unidade para medir a velocidade de leitura (são necessários pelo menos 32 MB).</translation>
    </message>
    <message>
        <source>Not enough memory for the speed test.</source>
        <translation>Memória insuficiente para o teste de velocidade.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t create a test file on this drive (%1).</source>
        <translation>O Tarsel não conseguiu criar um arquivo de teste nesta unidade (%1).</translation>
    </message>
    <message>
        <source>Writing the test file failed (%1).</source>
        <translation>A gravação do arquivo de teste falhou (%1).</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t open its test file again (%1).</source>
        <translation>O Tarsel não conseguiu abrir de novo seu arquivo de teste (%1).</translation>
    </message>
    <message>
        <source>Reading the test file failed (%1).</source>
        <translation>A leitura do arquivo de teste falhou (%1).</translation>
    </message>
    <message>
        <source>The system hasn&apos;t registered Tarsel yet. Move Tarsel to %1 and open it again.</source>
        <translation>O sistema ainda não registrou o Tarsel. Mova o Tarsel para %1 e abra-o de novo.</translation>
    </message>
    <message>
        <source>Allowed · v%1</source>
        <translation>Permitido · v%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 e %3</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 e mais %3</translation>
    </message>
    <message>
        <source>“%1” is in use.</source>
        <translation>“%1” está em uso.</translation>
    </message>
    <message>
        <source>“%1” is in use by %2.</source>
        <translation>“%1” está em uso por %2.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Feche os arquivos e as janelas do gerenciador de arquivos abertas em %1 e ejete de novo. Forçar ejeção ejeta mesmo assim; alterações não salvas nesses arquivos podem ser perdidas.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Feche os arquivos de %1 no %2 (ou saia dele) e ejete de novo. Forçar ejeção ejeta mesmo assim; alterações não salvas nesses arquivos podem ser perdidas.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>Feche os arquivos de %1 no %2 (ou saia deles) e ejete de novo. Forçar ejeção ejeta mesmo assim; alterações não salvas nesses arquivos podem ser perdidas.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Feche os arquivos e as janelas do gerenciador de arquivos abertas em %1 e tente de novo. Forçar alterna mesmo assim; alterações não salvas nesses arquivos podem ser perdidas.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Feche os arquivos de %1 no %2 (ou saia dele) e tente de novo. Forçar alterna mesmo assim; alterações não salvas nesses arquivos podem ser perdidas.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>Feche os arquivos de %1 no %2 (ou saia deles) e tente de novo. Forçar alterna mesmo assim; alterações não salvas nesses arquivos podem ser perdidas.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Feche os arquivos e as janelas do gerenciador de arquivos abertas em %1 e clique em Tentar de novo. O Tarsel guarda as unidades antes de atualizar, então nada é interrompido.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Feche os arquivos de %1 no %2 (ou saia dele) e clique em Tentar de novo. O Tarsel guarda as unidades antes de atualizar, então nada é interrompido.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>Feche os arquivos de %1 no %2 (ou saia deles) e clique em Tentar de novo. O Tarsel guarda as unidades antes de atualizar, então nada é interrompido.</translation>
    </message>
    <message>
        <source>Tarsel is still copying files to %1.</source>
        <translation>O Tarsel ainda está copiando arquivos para %1.</translation>
    </message>
    <message>
        <source>%1 is in use.</source>
        <translation>%1 está em uso.</translation>
    </message>
    <message>
        <source>Tarsel&apos;s helper stopped. Try again; if it keeps stopping, turn it on again in Setup.</source>
        <translation>O assistente do Tarsel parou. Tente de novo; se continuar parando, ative-o de novo na configuração.</translation>
    </message>
    <message>
        <source>The Tarsel helper didn&apos;t respond in time.</source>
        <translation>O assistente do Tarsel não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The Tarsel helper sent an empty response.</source>
        <translation>O assistente do Tarsel enviou uma resposta vazia.</translation>
    </message>
    <message>
        <source>The helper is out of date (protocol %1). It will update after it restarts.</source>
        <translation>O assistente está desatualizado (protocolo %1). Ele será atualizado quando reiniciar.</translation>
    </message>
    <message>
        <source>Windows PCs, and computers with Tarsel. Best for Windows drives.</source>
        <translation>PCs com Windows e computadores com o Tarsel. O melhor para unidades do Windows.</translation>
    </message>
    <message>
        <source>Linux and Windows without extra software, most TVs and cameras.</source>
        <translation>Linux e Windows sem software extra, a maioria das TVs e câmeras.</translation>
    </message>
    <message>
        <source>The oldest devices. Files can&apos;t be larger than 4 GB.</source>
        <translation>Os aparelhos mais antigos. Os arquivos não podem passar de 4 GB.</translation>
    </message>
    <message>
        <source>Macs only (macOS 10.13 or later).</source>
        <translation>Somente Mac (macOS 10.13 ou posterior).</translation>
    </message>
    <message>
        <source>Older Macs and Time Machine on older macOS.</source>
        <translation>Macs antigos e Time Machine em macOS antigos.</translation>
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
        <translation>Montando de novo…</translation>
    </message>
    <message>
        <source>Checking the drive…</source>
        <translation>Verificando a unidade…</translation>
    </message>
    <message>
        <source>Tarsel only erases external drives.</source>
        <translation>O Tarsel só apaga unidades externas.</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Apagando…</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t find its new partition. Erase it again.</source>
        <translation>A unidade foi apagada, mas o Tarsel não encontrou sua nova partição. Apague-a de novo.</translation>
    </message>
    <message>
        <source>Writing NTFS…</source>
        <translation>Gravando NTFS…</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written because the password request was closed. Run Erase &amp; format again to finish.</source>
        <translation>A unidade foi apagada, mas o NTFS não foi gravado porque o pedido de senha foi fechado. Execute Apagar e formatar de novo para concluir.</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written: the system didn&apos;t let Tarsel open it. Run Erase &amp; format again to finish.</source>
        <translation>A unidade foi apagada, mas o NTFS não foi gravado: o sistema não deixou o Tarsel abri-la. Execute Apagar e formatar de novo para concluir.</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t write NTFS to it. Run Erase &amp; format again to finish.</source>
        <translation>A unidade foi apagada, mas o Tarsel não conseguiu gravar NTFS nela. Execute Apagar e formatar de novo para concluir.</translation>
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
        <translation>Classe Thunderbolt ou NVMe: o mais rápido que um armazenamento externo chega.</translation>
    </message>
    <message>
        <source>External SSD class: fast for photos, video and big copies.</source>
        <translation>Classe SSD externo: rápido para fotos, vídeo e cópias grandes.</translation>
    </message>
    <message>
        <source>USB 3 class: typical of hard drives and good flash drives.</source>
        <translation>Classe USB 3: típico de discos rígidos e bons pen drives.</translation>
    </message>
    <message>
        <source>USB 2 or slow flash class. If the drive should be faster, try another cable or port.</source>
        <translation>Classe USB 2 ou pen drive lento. Se a unidade deveria ser mais rápida, tente outro cabo ou porta.</translation>
    </message>
    <message>
        <source>Very slow. Try another cable or port; a drive this slow may be wearing out.</source>
        <translation>Muito lenta. Tente outro cabo ou porta; uma unidade tão lenta pode estar se desgastando.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1 and from it in about %2.</source>
        <translation>Um filme de 4 GB é copiado para esta unidade em cerca de %1 e dela em cerca de %2.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1.</source>
        <translation>Um filme de 4 GB é copiado para esta unidade em cerca de %1.</translation>
    </message>
    <message>
        <source>A 4 GB film copies from this drive in about %1.</source>
        <translation>Um filme de 4 GB é copiado desta unidade em cerca de %1.</translation>
    </message>
    <message>
        <source>Can&apos;t open the destination</source>
        <translation>Não é possível abrir o destino</translation>
    </message>
    <message>
        <source>%1 isn&apos;t available any more.</source>
        <translation>%1 não está mais disponível.</translation>
    </message>
    <message>
        <source>Can&apos;t copy a folder into itself</source>
        <translation>Não é possível copiar uma pasta para dentro dela mesma</translation>
    </message>
    <message>
        <source>%1 can&apos;t go inside itself.</source>
        <translation>%1 não pode ir para dentro de si mesmo.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>%1 items with the same names already exist in %2.</source>
        <translation>Já existem %1 itens com os mesmos nomes em %2.</translation>
    </message>
    <message>
        <source>You chose more than one item named %1.</source>
        <translation>Você escolheu mais de um item chamado %1.</translation>
    </message>
    <message>
        <source>An item named %1 already exists in %2.</source>
        <translation>Já existe um item chamado %1 em %2.</translation>
    </message>
    <message>
        <source>Items you chose share a name, so one can&apos;t replace another.</source>
        <translation>Itens que você escolheu têm o mesmo nome, então um não pode substituir outro.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re moving.</source>
        <translation>Substituir %1 apagaria o que você está movendo.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re copying.</source>
        <translation>Substituir %1 apagaria o que você está copiando.</translation>
    </message>
    <message>
        <source>Replace it, keep both, or skip it?</source>
        <translation>Substituir, manter ambos ou pular?</translation>
    </message>
    <message>
        <source>%1 Keep both, or skip it?</source>
        <translation>%1 Manter ambos ou pular?</translation>
    </message>
    <message>
        <source>%1. Replace them, keep both, or skip them?</source>
        <translation>%1. Substituí-los, manter ambos ou pulá-los?</translation>
    </message>
    <message>
        <source>%1. %2 Keep both, or skip them?</source>
        <translation>%1. %2 Manter ambos ou pulá-los?</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be moved</source>
        <translation>Alguns itens não puderam ser movidos</translation>
    </message>
    <message>
        <source>%1 is too big for %2</source>
        <translation>%1 é grande demais para %2</translation>
    </message>
    <message>
        <source>%1 files are too big for %2</source>
        <translation>%1 arquivos são grandes demais para %2</translation>
    </message>
    <message>
        <source>%1 is formatted as FAT32, which can&apos;t hold files of 4 GB or more. To copy them, the drive would need to be exFAT (a disk utility can erase it as exFAT, which deletes what&apos;s on it).</source>
        <translation>%1 está formatada como FAT32, que não guarda arquivos de 4 GB ou mais. Para copiá-los, a unidade precisaria ser exFAT (um utilitário de disco pode apagá-la como exFAT, o que remove o que há nela).</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>Copiar o restante</translation>
    </message>
    <message>
        <source>1 file over 4 GB was skipped</source>
        <translation>1 arquivo com mais de 4 GB foi pulado</translation>
    </message>
    <message>
        <source>%1 files over 4 GB were skipped</source>
        <translation>%1 arquivos com mais de 4 GB foram pulados</translation>
    </message>
    <message>
        <source>Not enough space on %1</source>
        <translation>Não há espaço suficiente em %1</translation>
    </message>
    <message>
        <source>This needs %1, and %2 has %3 free. Free up some space, or copy fewer items.</source>
        <translation>São necessários %1 e %2 tem %3 livres. Libere espaço ou copie menos itens.</translation>
    </message>
    <message>
        <source>1 original was kept, as some files in it weren&apos;t copied</source>
        <translation>1 original foi mantido porque alguns arquivos dele não foram copiados</translation>
    </message>
    <message>
        <source>%1 originals were kept, as some files in them weren&apos;t copied</source>
        <translation>%1 originais foram mantidos porque alguns arquivos deles não foram copiados</translation>
    </message>
    <message>
        <source>1 original couldn&apos;t be removed</source>
        <translation>1 original não pôde ser removido</translation>
    </message>
    <message>
        <source>%1 originals couldn&apos;t be removed</source>
        <translation>%1 originais não puderam ser removidos</translation>
    </message>
    <message>
        <source>%1 was unplugged</source>
        <translation>%1 foi desconectado</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. %1 had been copied. Plug it back in and copy again, choosing Skip for the items that already arrived.</source>
        <translation>Sempre ejete uma unidade antes de desconectá-la. %1 tinha sido copiado. Conecte-a de novo e copie outra vez, escolhendo Pular para os itens que já chegaram.</translation>
    </message>
    <message>
        <source>The folder that was only partly copied is now called %1; delete it once the copy is done.</source>
        <translation>A pasta copiada só em parte agora se chama %1; apague-a quando a cópia terminar.</translation>
    </message>
    <message>
        <source>%1 was only partly copied: delete it before copying again.</source>
        <translation>%1 foi copiado só em parte: apague-o antes de copiar de novo.</translation>
    </message>
    <message>
        <source>%1 was unplugged during the copy</source>
        <translation>%1 foi desconectado durante a cópia</translation>
    </message>
    <message>
        <source>The originals are still where they were.</source>
        <translation>Os originais continuam onde estavam.</translation>
    </message>
    <message>
        <source>An item couldn&apos;t be replaced</source>
        <translation>Um item não pôde ser substituído</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be replaced</source>
        <translation>%1 itens não puderam ser substituídos</translation>
    </message>
    <message>
        <source>A copy didn&apos;t match its original</source>
        <translation>Uma cópia não conferia com o original</translation>
    </message>
    <message>
        <source>A copy couldn&apos;t be checked</source>
        <translation>Uma cópia não pôde ser verificada</translation>
    </message>
    <message>
        <source>Tarsel read %1 back from %2 and it wasn&apos;t the same as the original, so the copy was deleted. This usually means a loose cable or a failing drive, or the original was changing while it was copied.</source>
        <translation>O Tarsel leu %1 de volta de %2 e não era igual ao original, então a cópia foi apagada. Isso costuma indicar um cabo solto, uma unidade com defeito ou um original que mudou durante a cópia.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t read %1 back to check it: %2 The copy was deleted, as it couldn&apos;t be confirmed.</source>
        <translation>O Tarsel não conseguiu ler %1 de volta para verificá-lo: %2 A cópia foi apagada porque não pôde ser confirmada.</translation>
    </message>
    <message>
        <source>The folder it was in is now called %1, with the files that did match.</source>
        <translation>A pasta em que estava agora se chama %1, com os arquivos que conferiam.</translation>
    </message>
    <message>
        <source>1 item before it was copied and checked.</source>
        <translation>1 item anterior foi copiado e verificado.</translation>
    </message>
    <message>
        <source>%1 items before it were copied and checked.</source>
        <translation>%1 itens anteriores foram copiados e verificados.</translation>
    </message>
    <message>
        <source>Nothing that didn&apos;t match was moved: its original is still where it was.</source>
        <translation>Nada que não conferia foi movido: o original continua onde estava.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make a new folder</source>
        <translation>Não foi possível criar uma nova pasta</translation>
    </message>
    <message>
        <source>Couldn&apos;t rename “%1”</source>
        <translation>Não foi possível renomear “%1”</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>Move to Trash   Ctrl+Backspace</source>
        <translation>Mover para o lixo   Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Enclosing Folder   Ctrl+Up</source>
        <translation>Pasta superior   Ctrl+Cima</translation>
    </message>
    <message>
        <source>as List</source>
        <translation>como lista</translation>
    </message>
    <message>
        <source>as Icons</source>
        <translation>como ícones</translation>
    </message>
    <message>
        <source>Hide Side by Side</source>
        <translation>Ocultar lado a lado</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation>Mostrar ou ocultar arquivos ocultos</translation>
    </message>
    <message>
        <source>Delete %1 right away?</source>
        <translation>Apagar %1 agora?</translation>
    </message>
    <message>
        <source>Delete these %1 items right away?</source>
        <translation>Apagar estes %1 itens agora?</translation>
    </message>
    <message>
        <source>You can&apos;t undo this.</source>
        <translation>Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be deleted</source>
        <translation>Alguns itens não puderam ser apagados</translation>
    </message>
    <message>
        <source>A name can&apos;t contain “/” or start with a dot.</source>
        <translation>Um nome não pode conter “/” nem começar com um ponto.</translation>
    </message>
    <message>
        <source>%1 is already taken. Please choose a different name.</source>
        <translation>%1 já está em uso. Escolha outro nome.</translation>
    </message>
    <message>
        <source>Can&apos;t compress items from different folders</source>
        <translation>Não é possível comprimir itens de pastas diferentes</translation>
    </message>
    <message>
        <source>Choose items that are all in the same folder, then try again.</source>
        <translation>Escolha itens que estejam todos na mesma pasta e tente de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t compress the items</source>
        <translation>Não foi possível comprimir os itens</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. Plug it back in and try again.</source>
        <translation>Sempre ejete uma unidade antes de desconectá-la. Conecte-a de novo e tente outra vez.</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1 copiado para %2</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>Copiando %1 para %2</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1 movido para %2</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>Movendo %1 para %2</translation>
    </message>
    <message>
        <source>Imported %1 to %2</source>
        <translation>%1 importado para %2</translation>
    </message>
    <message>
        <source>Importing %1 to %2</source>
        <translation>Importando %1 para %2</translation>
    </message>
    <message>
        <source>Compressed %1</source>
        <translation>%1 comprimido</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Comprimindo %1</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation>Preparando…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>transfer.status.done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>%1 · done</source>
        <translation>%1 · concluído</translation>
    </message>
    <message>
        <source>every file checked</source>
        <translation>cada arquivo verificado</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Trabalhando…</translation>
    </message>
    <message>
        <source>Checking · %1 of %2</source>
        <translation>Verificando · %1 de %2</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pausado · %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy “%1”: %2</source>
        <translation>Não foi possível copiar “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” didn&apos;t match the original after copying, so the copy was deleted.</source>
        <translation>“%1” não conferia com o original após a cópia, então a cópia foi apagada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check “%1”: %2</source>
        <translation>Não foi possível verificar “%1”: %2</translation>
    </message>
    <message>
        <source>“%1” already exists there.</source>
        <translation>“%1” já existe lá.</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to change this item.</source>
        <translation>O Tarsel não tem permissão para alterar este item.</translation>
    </message>
    <message>
        <source>The item isn&apos;t there any more.</source>
        <translation>O item não existe mais.</translation>
    </message>
    <message>
        <source>The drive stopped responding. Was it unplugged?</source>
        <translation>A unidade parou de responder. Ela foi desconectada?</translation>
    </message>
    <message>
        <source>An item with that name already exists.</source>
        <translation>Já existe um item com esse nome.</translation>
    </message>
    <message>
        <source>The name has characters this drive can&apos;t store (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>O nome tem caracteres que esta unidade não consegue guardar (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
    <message>
        <source>The file is too big for this drive&apos;s format (FAT32 can&apos;t hold files of 4 GB or more).</source>
        <translation>O arquivo é grande demais para o formato desta unidade (FAT32 não guarda arquivos de 4 GB ou mais).</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>A unidade está cheia.</translation>
    </message>
    <message>
        <source>The drive is read-only.</source>
        <translation>A unidade é somente leitura.</translation>
    </message>
    <message>
        <source>The name is too long for this drive.</source>
        <translation>O nome é longo demais para esta unidade.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>The new copy is called “%1”.</source>
        <translation>A nova cópia se chama “%1”.</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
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
        <translation>%1 (alguns itens não puderam ser lidos)</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 de %2 selecionados</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%1 livres de %2</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>the other side is read-only</source>
        <translation>o outro lado é somente leitura</translation>
    </message>
    <message>
        <source>Copy %1 to the other side</source>
        <translation>Copiar %1 para o outro lado</translation>
    </message>
    <message>
        <source>Copy to the other side</source>
        <translation>Copiar para o outro lado</translation>
    </message>
    <message>
        <source>The connection to %1 closed. Unplug it and plug it in again.</source>
        <translation>A conexão com %1 foi fechada. Desconecte e conecte de novo.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>A folder on a drive</comment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t there any more</source>
        <translation>“%1” não existe mais</translation>
    </message>
    <message>
        <source>Choose another folder and try again.</source>
        <translation>Escolha outra pasta e tente de novo.</translation>
    </message>
    <message>
        <source>Photos can&apos;t be copied to it.</source>
        <translation>Não é possível copiar fotos para ela.</translation>
    </message>
    <message>
        <source>“%1” is over 4 GB, too big for FAT32</source>
        <translation>“%1” tem mais de 4 GB, grande demais para FAT32</translation>
    </message>
    <message>
        <source>Not enough space on %1: this needs %2, and there&apos;s %3 free.</source>
        <translation>Não há espaço suficiente em %1: são necessários %2 e há %3 livres.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to “%1”: %2</source>
        <translation>Não foi possível copiar para “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”: it couldn&apos;t be saved in “%2”</source>
        <translation>“%1”: não foi possível salvá-lo em “%2”</translation>
    </message>
    <message>
        <source>1 was already there</source>
        <comment>One photo or video was already in the folder</comment>
        <translation>1 já estava lá</translation>
    </message>
    <message>
        <source>%1 were already there</source>
        <comment>Photos and videos already in the folder</comment>
        <translation>%1 já estavam lá</translation>
    </message>
    <message>
        <source>%1 stayed on %2</source>
        <comment>Photos left on the phone: “3 stayed on iPhone”</comment>
        <translation>%1 ficaram em %2</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1.</source>
        <translation>Não foi possível copiar %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1 and %2 more.</source>
        <translation>Não foi possível copiar %1 e mais %2.</translation>
    </message>
    <message>
        <source>Copied %1 of %2. %3</source>
        <translation>%1 de %2 copiados. %3</translation>
    </message>
    <message>
        <source>%1 was disconnected. %2 of %3 were copied.</source>
        <translation>%1 foi desconectado. %2 de %3 foram copiados.</translation>
    </message>
    <message>
        <source>The system didn&apos;t accept the change. You can set it in your desktop&apos;s startup applications.</source>
        <translation>O sistema não aceitou a alteração. Você pode fazê-la nos aplicativos de inicialização do seu ambiente.</translation>
    </message>
    <message>
        <source>The system didn&apos;t keep Tarsel as a login item. Add it in your desktop&apos;s startup applications.</source>
        <translation>O sistema não manteve o Tarsel como item de inicialização. Adicione-o nos aplicativos de inicialização do seu ambiente.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Precisa de ajuda?</translation>
    </message>
    <message>
        <source>Open the setup guide on %1</source>
        <translation>Abrir o guia de configuração em %1</translation>
    </message>
    <message>
        <source>View as list (Ctrl+1)</source>
        <translation>Ver como lista (Ctrl+1)</translation>
    </message>
    <message>
        <source>View as icons (Ctrl+2)</source>
        <translation>Ver como ícones (Ctrl+2)</translation>
    </message>
    <message>
        <source>Side by side: two folders next to each other, to copy between them (%1)</source>
        <translation>Lado a lado: duas pastas uma ao lado da outra, para copiar entre elas (%1)</translation>
    </message>
    <message>
        <source>Just the photos and videos</source>
        <translation>Só as fotos e os vídeos</translation>
    </message>
    <message>
        <source>Side by side: a folder next to the phone, to drag photos into (%1)</source>
        <translation>Lado a lado: uma pasta ao lado do telefone, para arrastar fotos para ela (%1)</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Pesquisar em %1</translation>
    </message>
    <message>
        <source>Search this folder; press Return to search the whole drive</source>
        <translation>Pesquisar nesta pasta; prima Enter para pesquisar em toda a unidade</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>Copy what&apos;s picked on one side into the folder open on the other. Dragging across copies too; hold Shift while dragging to move instead.</source>
        <translation>Copia o que está escolhido de um lado para a pasta aberta do outro. Arrastar de um lado para o outro também copia; mantenha Shift ao arrastar para mover.</translation>
    </message>
    <message>
        <source>Paste the copied files here (Ctrl+V)</source>
        <translation>Colar aqui os arquivos copiados (Ctrl+V)</translation>
    </message>
    <message>
        <source>Close side by side (%1)</source>
        <translation>Fechar lado a lado (%1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”.</source>
        <translation>Não foi possível abrir “%1”.</translation>
    </message>
    <message>
        <source>Previous (←)</source>
        <translation>Anterior (←)</translation>
    </message>
    <message>
        <source>Next (→)</source>
        <translation>Seguinte (→)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Open in its app</source>
        <translation>Abrir na sua app</translation>
    </message>
    <message>
        <source>Close (Space or Esc)</source>
        <translation>Fechar (Espaço ou Esc)</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>A drive&apos;s model name</comment>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Asking the drive…</source>
        <translation>A perguntar à unidade…</translation>
    </message>
    <message>
        <source>Verified</source>
        <comment>SMART status of a drive</comment>
        <translation>Verificado</translation>
    </message>
    <message>
        <source>Failing</source>
        <comment>SMART status of a drive</comment>
        <translation>Com falhas</translation>
    </message>
    <message>
        <source>the drive raised a critical warning</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>a unidade emitiu um aviso crítico</translation>
    </message>
    <message>
        <source>the system reports its self-check as failing</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>o sistema indica que o autodiagnóstico falha</translation>
    </message>
    <message>
        <source>it&apos;s running hot (%1 °C)</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>está a aquecer (%1 °C)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>it has used up its rated life</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>esgotou a sua vida útil prevista</translation>
    </message>
    <message>
        <source>most of its rated life is used</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>já gastou a maior parte da sua vida útil prevista</translation>
    </message>
    <message>
        <source>Life left</source>
        <translation>Vida restante</translation>
    </message>
    <message>
        <source>it&apos;s running out of spare blocks</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>está a ficar sem blocos de reserva</translation>
    </message>
    <message>
        <source>Spare blocks</source>
        <translation>Blocos de reserva</translation>
    </message>
    <message>
        <source>it has recorded %1 data errors</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>registou %1 erros de dados</translation>
    </message>
    <message>
        <source>Data errors</source>
        <translation>Erros de dados</translation>
    </message>
    <message>
        <source>Data written</source>
        <translation>Dados escritos</translation>
    </message>
    <message>
        <source>Powered on</source>
        <translation>Tempo ligada</translation>
    </message>
    <message>
        <source>Unsafe shutdowns</source>
        <translation>Encerramentos inseguros</translation>
    </message>
    <message>
        <source>SMART status</source>
        <translation>Estado SMART</translation>
    </message>
    <message>
        <source>This drive needs attention</source>
        <translation>Esta unidade precisa de atenção</translation>
    </message>
    <message>
        <source>The drive reports that %1. Copy everything you want to keep off it now.</source>
        <translation>A unidade indica que %1. Copie agora tudo o que quer guardar.</translation>
    </message>
    <message>
        <source>Working, worth keeping an eye on</source>
        <translation>Funciona, mas convém vigiar</translation>
    </message>
    <message>
        <source>The drive works, but %1. Keep a backup of anything important on it.</source>
        <translation>A unidade funciona, mas %1. Mantenha uma cópia de segurança de tudo o que tem de importante.</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Em bom estado</translation>
    </message>
    <message>
        <source>The drive&apos;s own health log shows no problems.</source>
        <translation>O registo de estado da própria unidade não mostra problemas.</translation>
    </message>
    <message>
        <source>This drive reports it&apos;s failing</source>
        <translation>Esta unidade indica que está a falhar</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check says it&apos;s failing. Copy everything you want to keep off it now, then replace it.</source>
        <translation>O autodiagnóstico da própria unidade indica que está a falhar. Copie agora tudo o que quer guardar e depois substitua-a.</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check passes. It doesn&apos;t share more detail with your computer.</source>
        <translation>O autodiagnóstico da própria unidade é bem-sucedido. Não partilha mais detalhes com o seu computador.</translation>
    </message>
    <message>
        <source>Health data isn&apos;t available for this drive</source>
        <translation>Não há dados de estado para esta unidade</translation>
    </message>
    <message>
        <source>Most USB drives and adapters don&apos;t pass health data on to your computer. That&apos;s normal and doesn&apos;t mean anything is wrong. A speed test shows whether the drive still performs as it should.</source>
        <translation>A maioria das unidades e adaptadores USB não transmite dados de estado ao seu computador. É normal e não significa que haja algum problema. Um teste de velocidade mostra se a unidade continua a funcionar como deve.</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 hours (%2 days)</source>
        <translation>%1 horas (%2 dias)</translation>
    </message>
    <message>
        <source>%1 hours (%2 years)</source>
        <translation>%1 horas (%2 anos)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>Joins the last item of a list to the others: “A, B and C”</comment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Choose what to show on this side</source>
        <translation>Escolha o que mostrar deste lado</translation>
    </message>
    <message>
        <source>Tarsel needs an administrator to turn on its background helper.</source>
        <translation>O Tarsel precisa de um administrador para ativar seu assistente em segundo plano.</translation>
    </message>
    <message>
        <source>Restarting the helper (up to 2 minutes)…</source>
        <translation>Reiniciando o assistente (até 2 minutos)…</translation>
    </message>
    <message>
        <source>Restart your computer to finish updating Tarsel. The system starts using the new Tarsel File System after a restart.</source>
        <translation>Reinicie o computador para concluir a atualização do Tarsel. O sistema passa a usar o novo Tarsel File System depois de reiniciar.</translation>
    </message>
    <message>
        <source>Tarsel File System isn&apos;t installed yet. Choose Try Again and enter an administrator&apos;s password.</source>
        <translation>O Tarsel File System ainda não está instalado. Escolha “Tentar de novo” e digite a senha de um administrador.</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System in Settings</source>
        <translation>Ative o Tarsel File System nas configurações</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background</source>
        <translation>Permita que o Tarsel funcione em segundo plano</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. The previous version&apos;s helper is still running.</source>
        <translation>Reinicie o computador para concluir a atualização. O assistente da versão anterior ainda está em execução.</translation>
    </message>
    <message>
        <source>The helper is allowed but not responding.</source>
        <translation>O assistente está permitido, mas não responde.</translation>
    </message>
    <message>
        <source>Connecting to helper…</source>
        <translation>Conectando ao assistente…</translation>
    </message>
    <message>
        <source>Waiting for an administrator&apos;s password…</source>
        <translation>Aguardando a senha de um administrador…</translation>
    </message>
    <message>
        <source>Turning on the file system extension timed out.</source>
        <translation>O tempo para ativar o sistema de arquivos se esgotou.</translation>
    </message>
    <message>
        <source>Registering helper…</source>
        <translation>Registrando o assistente…</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background, then come back.</source>
        <translation>Permita que o Tarsel funcione em segundo plano e depois volte.</translation>
    </message>
    <message>
        <source>Helper approval timed out.</source>
        <translation>O tempo para aprovar o assistente se esgotou.</translation>
    </message>
    <message>
        <source>The helper didn&apos;t respond.</source>
        <translation>O assistente não respondeu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to DiskArbitration.</source>
        <translation>Não foi possível conectar ao DiskArbitration.</translation>
    </message>
    <message>
        <source>Tarsel File System is switched off.</source>
        <translation>O Tarsel File System está desativado.</translation>
    </message>
    <message>
        <source>Wait for it to finish, then try again.</source>
        <translation>Espere terminar e tente de novo.</translation>
    </message>
    <message>
        <source>Tarsel wants to turn on Tarsel File System.</source>
        <translation>O Tarsel quer ativar o Tarsel File System.</translation>
    </message>
    <message>
        <source>Tarsel File System couldn&apos;t be turned on.</source>
        <translation>Não foi possível ativar o Tarsel File System.</translation>
    </message>
    <message>
        <source>The system couldn&apos;t start the Tarsel File System.</source>
        <translation>O sistema não conseguiu iniciar o Tarsel File System.</translation>
    </message>
    <message>
        <source>Tarsel needs its background helper to enable write access on this computer.</source>
        <translation>O Tarsel precisa do assistente em segundo plano para ativar a gravação neste computador.</translation>
    </message>
    <message>
        <source>Lets your computer read and write NTFS drives</source>
        <translation>Permite que o computador leia e grave unidades NTFS</translation>
    </message>
    <message>
        <source>Switches drives to Tarsel automatically</source>
        <translation>Passa as unidades para o Tarsel automaticamente</translation>
    </message>
    <message>
        <source>Tarsel includes its own NTFS file system, built on FUSE. Nothing else gets installed. An administrator turns it on once.</source>
        <translation>O Tarsel inclui seu próprio sistema de arquivos NTFS, baseado em FUSE. Nada mais é instalado. Um administrador o ativa uma vez.</translation>
    </message>
    <message>
        <source>On older systems, the system&apos;s own read-only driver sometimes opens NTFS drives first. Tarsel&apos;s helper hands them over to Tarsel automatically, so you never type a password. The system asks you to allow it once.</source>
        <translation>Em sistemas mais antigos, o driver somente leitura do próprio sistema às vezes abre as unidades NTFS primeiro. O assistente do Tarsel as passa para o Tarsel automaticamente, então você nunca digita uma senha. O sistema pede sua permissão uma vez.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Status: this requirement is met</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Não verificado</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Free space can&apos;t be read: this drive&apos;s folder is closed to you.</source>
        <translation>Não é possível ler o espaço livre: a pasta desta unidade está fechada para você.</translation>
    </message>
</context>
</TS>
