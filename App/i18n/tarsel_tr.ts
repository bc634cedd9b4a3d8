<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Tarsel</name>
    <message>
        <source>Write access</source>
        <translation>Yazma erişimi</translation>
    </message>
    <message>
        <source>Read and write</source>
        <translation>Okuma ve yazma</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>Read &amp; Write</source>
        <translation>Okuma ve Yazma</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Değiştiriliyor</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Storage used</source>
        <translation>Kullanılan alan</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>Yüzde %1</translation>
    </message>
    <message>
        <source>Switching…</source>
        <translation>Değiştiriliyor…</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Dosya yöneticisinde göster</translation>
    </message>
    <message>
        <source>Show this drive in the file manager</source>
        <translation>Bu sürücüyü dosya yöneticisinde göster</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Çıkarılıyor…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Safely eject this drive</source>
        <translation>Bu sürücüyü güvenle çıkar</translation>
    </message>
    <message>
        <source>%1 free</source>
        <translation>%1 boş</translation>
    </message>
    <message>
        <source>total</source>
        <translation>toplam</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>%1 içinden</translation>
    </message>
    <message>
        <source>%1% used</source>
        <translation>%%1 kullanıldı</translation>
    </message>
    <message>
        <source>Free space shows once the drive is mounted.</source>
        <translation>Boş alan, sürücü bağlandığında görünür.</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Kullanılan %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Boş %1</translation>
    </message>
    <message>
        <source>Eject %1</source>
        <translation>%1 sürücüsünü çıkar</translation>
    </message>
    <message>
        <source>Copy Device Identifier</source>
        <translation>Aygıt kimliğini kopyala</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Sürücüler</translation>
    </message>
    <message>
        <source>%1 drives</source>
        <translation>%1 sürücüleri</translation>
    </message>
    <message>
        <source>Plug in a drive or SD card</source>
        <translation>Bir sürücü veya SD kart takın</translation>
    </message>
    <message>
        <source>Phones &amp; cameras</source>
        <translation>Telefonlar ve kameralar</translation>
    </message>
    <message>
        <source>Plug in an iPhone with its cable</source>
        <translation>Bir iPhone&apos;u kablosuyla takın</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Bu bilgisayarda</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>Tab: the drive&apos;s files</extracomment>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Overview</source>
        <extracomment>Tab: the drive&apos;s overview</extracomment>
        <translation>Genel bakış</translation>
    </message>
    <message>
        <source>Plug in a drive</source>
        <translation>Bir sürücü takın</translation>
    </message>
    <message>
        <source>Tarsel is listening. Any Windows (NTFS) drive opens with read and write the moment you plug it in.</source>
        <translation>Tarsel dinliyor. Her Windows (NTFS) sürücüsü taktığınız anda okuma ve yazmayla açılır.</translation>
    </message>
    <message>
        <source>USB sticks</source>
        <translation>USB bellekler</translation>
    </message>
    <message>
        <source>SSDs &amp; hard drives</source>
        <translation>SSD&apos;ler ve sabit diskler</translation>
    </message>
    <message>
        <source>SD cards</source>
        <translation>SD kartlar</translation>
    </message>
    <message>
        <source>Tarsel also lives in your system tray, so you can close this window and keep working.</source>
        <translation>Tarsel sistem tepsisinde de yaşar; bu pencereyi kapatıp çalışmaya devam edebilirsiniz.</translation>
    </message>
    <message>
        <source>Finishing the update</source>
        <translation>Güncelleme tamamlanıyor</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Ayrıntılar: </translation>
    </message>
    <message>
        <source>Force Eject</source>
        <translation>Zorla çıkar</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Zorla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri denetle…</translation>
    </message>
    <message>
        <source>Refresh Drives</source>
        <translation>Sürücüleri yenile</translation>
    </message>
    <message>
        <source>Tarsel Setup Guide</source>
        <translation>Tarsel kurulum kılavuzu</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Sorun giderme</translation>
    </message>
    <message>
        <source>Contact Support…</source>
        <translation>Destekle iletişime geç…</translation>
    </message>
    <message>
        <source>Quit Tarsel</source>
        <translation>Tarsel&apos;den çık</translation>
    </message>
    <message>
        <source>Switching to read &amp; write…</source>
        <translation>Okuma ve yazmaya geçiliyor…</translation>
    </message>
    <message>
        <source>Switching to read-only…</source>
        <translation>Salt okunura geçiliyor…</translation>
    </message>
    <message>
        <source>Not mounted</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Read &amp; write</source>
        <translation>Okuma ve yazma</translation>
    </message>
    <message>
        <source> · Read-only</source>
        <translation> · Salt okunur</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source> free</source>
        <translation> boş</translation>
    </message>
    <message>
        <source>Write access for </source>
        <translation>Yazma erişimi: </translation>
    </message>
    <message>
        <source>Setup needed</source>
        <translation>Kurulum gerekli</translation>
    </message>
    <message>
        <source>Finishing update…</source>
        <translation>Güncelleme tamamlanıyor…</translation>
    </message>
    <message>
        <source>Restart to finish update</source>
        <translation>Güncellemeyi bitirmek için yeniden başlatın</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Any Windows (NTFS) drive opens with read and write.</source>
        <translation>Her Windows (NTFS) sürücüsü okuma ve yazmayla açılır.</translation>
    </message>
    <message>
        <source>Open Tarsel</source>
        <translation>Tarsel&apos;i aç</translation>
    </message>
    <message>
        <source>Eject All</source>
        <translation>Tümünü çıkar</translation>
    </message>
    <message>
        <source>General</source>
        <comment>Settings page title</comment>
        <translation>Genel</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Settings page title</comment>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Settings page title</comment>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Finish setup to write to drives</source>
        <translation>Sürücülere yazmak için kurulumu bitirin</translation>
    </message>
    <message>
        <source>Tarsel is restarting its helper after the update. Drives switch back to read and write within 2 minutes.</source>
        <translation>Tarsel güncellemeden sonra yardımcısını yeniden başlatıyor. Sürücüler 2 dakika içinde yeniden okuma ve yazmaya geçer.</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Yeniden başlatma gerekli</translation>
    </message>
    <message>
        <source>Restart your computer to finish Tarsel&apos;s update</source>
        <translation>Tarsel güncellemesini bitirmek için bilgisayarınızı yeniden başlatın</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Short status: Tarsel works</comment>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Tarsel is ready</source>
        <translation>Tarsel hazır</translation>
    </message>
    <message>
        <source>Settings (Ctrl+,)</source>
        <translation>Ayarlar (Ctrl+,)</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Sıfır KB</translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>Couldn&apos;t mount the drive (%1).</source>
        <translation>Sürücü bağlanamadı (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t eject the drive (%1).</source>
        <translation>Sürücü çıkarılamadı (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t unmount the drive (%1).</source>
        <translation>Sürücünün bağlantısı kesilemedi (%1).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>zaman aşımı</translation>
    </message>
    <message>
        <source>error %1</source>
        <comment>An error code</comment>
        <translation>hata %1</translation>
    </message>
    <message>
        <source>The drive %1 is no longer connected.</source>
        <translation>%1 sürücüsü artık bağlı değil.</translation>
    </message>
    <message>
        <source>NTFS · Not mounted</source>
        <translation>NTFS · Bağlı değil</translation>
    </message>
    <message>
        <source>NTFS · Read-only</source>
        <translation>NTFS · Salt okunur</translation>
    </message>
    <message>
        <source>NTFS · Read &amp; write</source>
        <translation>NTFS · Okuma ve yazma</translation>
    </message>
    <message>
        <source>%1 · Read-only</source>
        <translation>%1 · Salt okunur</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 boş</translation>
    </message>
    <message>
        <source>Switching to read and write…</source>
        <translation>Okuma ve yazmaya geçiliyor…</translation>
    </message>
    <message>
        <source>Read-only, opened by Linux</source>
        <translation>Salt okunur, Linux açtı</translation>
    </message>
    <message>
        <source>Read-only, through Tarsel</source>
        <translation>Salt okunur, Tarsel üzerinden</translation>
    </message>
    <message>
        <source>Read and write, through Tarsel</source>
        <translation>Okuma ve yazma, Tarsel üzerinden</translation>
    </message>
    <message>
        <source>Read and write, built into Linux</source>
        <translation>Okuma ve yazma, Linux&apos;ta yerleşik</translation>
    </message>
    <message>
        <source>Read-only (the drive or card is locked)</source>
        <translation>Salt okunur (sürücü veya kart kilitli)</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>Label: the drive&apos;s file system, e.g. NTFS</comment>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Connection</source>
        <comment>Label: how the drive is connected, e.g. USB</comment>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Device</source>
        <comment>Label: the drive&apos;s device name, e.g. disk4s1</comment>
        <translation>Aygıt</translation>
    </message>
    <message>
        <source>Mounted at</source>
        <translation>Bağlama noktası</translation>
    </message>
    <message>
        <source>Finish setup to turn on writing.</source>
        <translation>Yazmayı açmak için kurulumu bitirin.</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Writing turns back on within 2 minutes.</source>
        <translation>Tarsel güncellemesini bitiriyor. Yazma 2 dakika içinde geri açılır.</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. Writing turns back on after that.</source>
        <translation>Güncellemeyi bitirmek için bilgisayarınızı yeniden başlatın. Ardından yazma geri açılır.</translation>
    </message>
    <message>
        <source>Opening again after the update. If Linux is slow to start the new Tarsel File System, this can take a few minutes.</source>
        <translation>Güncellemeden sonra yeniden açılıyor. Linux yeni Tarsel File System&apos;i yavaş başlatırsa bu birkaç dakika sürebilir.</translation>
    </message>
    <message>
        <source>Turning on write access. This takes a moment.</source>
        <translation>Yazma erişimi açılıyor. Bu biraz sürer.</translation>
    </message>
    <message>
        <source>Saving any pending changes, then switching to read-only.</source>
        <translation>Bekleyen değişiklikler kaydediliyor, ardından salt okunura geçiliyor.</translation>
    </message>
    <message>
        <source>Not mounted. Flip to Read &amp; Write to open it with write access.</source>
        <translation>Bağlı değil. Yazma erişimiyle açmak için Okuma ve Yazma&apos;ya çevirin.</translation>
    </message>
    <message>
        <source>Files on this drive can be created, changed and deleted.</source>
        <translation>Bu sürücüde dosya oluşturulabilir, değiştirilebilir ve silinebilir.</translation>
    </message>
    <message>
        <source>Nothing on this drive can be changed. Flip to Read &amp; Write to edit it.</source>
        <translation>Bu sürücüde hiçbir şey değiştirilemez. Düzenlemek için Okuma ve Yazma&apos;ya çevirin.</translation>
    </message>
    <message>
        <source>%1 drives work on every Linux computer without Tarsel. They&apos;re listed here so you can manage all your drives in one window.</source>
        <translation>%1 sürücüleri Tarsel olmadan her Linux bilgisayarda çalışır. Tüm sürücülerinizi tek pencerede yönetebilmeniz için burada listelenir.</translation>
    </message>
    <message>
        <source>Linux opened this drive read-only. If it&apos;s an SD card, check the small lock switch on its side.</source>
        <translation>Linux bu sürücüyü salt okunur açtı. Bir SD kartsa yanındaki küçük kilit anahtarını kontrol edin.</translation>
    </message>
    <message>
        <source>Linux needs you to allow Tarsel File System once.</source>
        <translation>Linux, Tarsel File System&apos;e bir kez izin vermenizi istiyor.</translation>
    </message>
    <message>
        <source>Open Setup</source>
        <translation>Kurulumu aç</translation>
    </message>
    <message>
        <source>Drives switch back to read and write by themselves in about 2 minutes. To finish right away, restart your computer.</source>
        <translation>Sürücüler yaklaşık 2 dakika içinde kendiliğinden okuma ve yazmaya döner. Hemen bitirmek için bilgisayarınızı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update</source>
        <translation>Güncellemeyi bitirmek için bilgisayarınızı yeniden başlatın</translation>
    </message>
    <message>
        <source>Tarsel was updated, and Linux uses the new version after a restart. Until then drives open read-only.</source>
        <translation>Tarsel güncellendi ve Linux yeni sürümü yeniden başlattıktan sonra kullanır. O zamana kadar sürücüler salt okunur açılır.</translation>
    </message>
    <message>
        <source>Shows the system&apos;s Restart dialog. Your computer only restarts if you confirm.</source>
        <translation>Sistemin yeniden başlatma penceresini gösterir. Bilgisayarınız yalnızca onaylarsanız yeniden başlar.</translation>
    </message>
    <message>
        <source>Checking the new version…</source>
        <translation>Yeni sürüm denetleniyor…</translation>
    </message>
    <message>
        <source>Checking Tarsel File System…</source>
        <translation>Tarsel File System denetleniyor…</translation>
    </message>
    <message>
        <source>Waiting for the previous helper to close…</source>
        <translation>Önceki yardımcının kapanması bekleniyor…</translation>
    </message>
    <message>
        <source>Starting the new helper…</source>
        <translation>Yeni yardımcı başlatılıyor…</translation>
    </message>
    <message>
        <source>Almost done…</source>
        <translation>Neredeyse bitti…</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Desktop</source>
        <comment>The Desktop folder</comment>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Documents</source>
        <comment>The Documents folder</comment>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Downloads</source>
        <comment>The Downloads folder</comment>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to open this folder. Check the folder&apos;s permissions, or allow Tarsel to read it.</source>
        <translation>Tarsel&apos;in bu klasörü açma izni yok. Klasörün izinlerini kontrol edin veya Tarsel&apos;in okumasına izin verin.</translation>
    </message>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Bu klasör artık yok.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Belge</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 öğe</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 öğe</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 dosya</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 dosya</translation>
    </message>
    <message>
        <source>1 result</source>
        <translation>1 sonuç</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 sonuç</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Move Items Here</source>
        <translation>Öğeleri buraya taşı</translation>
    </message>
    <message>
        <source>Get Info</source>
        <translation>Bilgi al</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Yolu kopyala</translation>
    </message>
    <message>
        <source>Hide Hidden Files</source>
        <translation>Gizli dosyaları gizle</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Gizli dosyaları göster</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <comment>The usual app in the Open With menu</comment>
        <translation>%1 (varsayılan)</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Birlikte aç</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Menu item: open the selected items</comment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Hızlı bakış</translation>
    </message>
    <message>
        <source>Copy “%1”</source>
        <translation>“%1” öğesini kopyala</translation>
    </message>
    <message>
        <source>Copy %1 Items</source>
        <translation>%1 öğeyi kopyala</translation>
    </message>
    <message>
        <source>Copy to</source>
        <translation>Şuraya kopyala</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Şuraya taşı</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Yeniden adlandır…</translation>
    </message>
    <message>
        <source>Compress “%1”</source>
        <translation>“%1” öğesini sıkıştır</translation>
    </message>
    <message>
        <source>Compress %1 Items</source>
        <translation>%1 öğeyi sıkıştır</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Çöp kutusuna taşı</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>kopya</translation>
    </message>
    <message>
        <source>Reading photos…</source>
        <translation>Fotoğraflar okunuyor…</translation>
    </message>
    <message>
        <source>Unlock it and tap Trust</source>
        <translation>Kilidini açın ve Güven&apos;e dokunun</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>İçe aktarılıyor…</translation>
    </message>
    <message>
        <source>%1 photos and videos</source>
        <translation>%1 fotoğraf ve video</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect</source>
        <translation>Bağlanılamadı</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Dil: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Tarsel follows your system unless you pick a language.</source>
        <translation>Bir dil seçmediğiniz sürece Tarsel sisteminizi izler.</translation>
    </message>
    <message>
        <source>Same as System</source>
        <translation>Sistemle aynı</translation>
    </message>
    <message>
        <source>Wait until the copies finish: Tarsel closes and opens again to change language.</source>
        <translation>Kopyalar bitene kadar bekleyin: Tarsel dili değiştirmek için kapanıp yeniden açılır.</translation>
    </message>
    <message>
        <source>Tarsel closes and opens again in %1.</source>
        <translation>Tarsel kapanıp %1 olarak yeniden açılır.</translation>
    </message>
    <message>
        <source>Reopen in English</source>
        <translation>Türkçe olarak yeniden aç</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Enter a new name for “%1”.</source>
        <translation>“%1” için yeni bir ad girin.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header: file name</extracomment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer.</source>
        <translation>Bilgisayarınızda Windows (NTFS) sürücülerini okuyun ve yazın.</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>NTFS engine</source>
        <translation>NTFS motoru</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>Settings section title</comment>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Startup</source>
        <comment>Settings section title</comment>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Open Tarsel at login</source>
        <translation>Oturum açılınca Tarsel&apos;i aç</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives switch to read and write the moment they&apos;re plugged in.</source>
        <translation>Sistem tepsisinde kalır; böylece sürücüler takıldıkları anda okuma ve yazmaya geçer.</translation>
    </message>
    <message>
        <source>Write on connect</source>
        <translation>Takınca yaz</translation>
    </message>
    <message>
        <source>Give NTFS drives read and write access as soon as they&apos;re connected.</source>
        <translation>NTFS sürücülerine takıldıkları anda okuma ve yazma erişimi ver.</translation>
    </message>
    <message>
        <source>Copying</source>
        <comment>Settings section title</comment>
        <translation>Kopyalama</translation>
    </message>
    <message>
        <source>Check copies</source>
        <translation>Kopyaları denetle</translation>
    </message>
    <message>
        <source>After copying, read every file back from the drive and compare its SHA-256 checksum with the original&apos;s. Copies take about twice as long. A copy that doesn&apos;t match is deleted, and you&apos;re told.</source>
        <translation>Kopyaladıktan sonra her dosyayı sürücüden geri okuyup SHA-256 sağlamasını orijinalinkiyle karşılaştır. Kopyalama yaklaşık iki kat uzun sürer. Uyuşmayan bir kopya silinir ve size bildirilir.</translation>
    </message>
    <message>
        <source>Check copies after copying</source>
        <translation>Kopyaladıktan sonra kopyaları denetle</translation>
    </message>
    <message>
        <source>Updates</source>
        <comment>Settings section title</comment>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Release Page ↗</source>
        <translation>Sürüm sayfası ↗</translation>
    </message>
    <message>
        <source>Check automatically</source>
        <translation>Otomatik denetle</translation>
    </message>
    <message>
        <source>Once a day, and when Tarsel opens. Your package manager installs updates.</source>
        <translation>Günde bir kez ve Tarsel açılırken. Güncellemeleri paket yöneticiniz kurar.</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Güncellemeleri otomatik denetle</translation>
    </message>
    <message>
        <source>Almost on: your desktop is waiting for your OK. Turn Tarsel on in your desktop&apos;s startup applications.</source>
        <translation>Neredeyse açık: masaüstünüz onayınızı bekliyor. Tarsel&apos;i masaüstünüzün başlangıç uygulamalarında açın.</translation>
    </message>
    <message>
        <source>Open Autostart Folder</source>
        <translation>Otomatik başlatma klasörünü aç</translation>
    </message>
    <message>
        <source>You&apos;re all set</source>
        <translation>Her şey hazır</translation>
    </message>
    <message>
        <source>Plug in a Windows (NTFS) drive. It opens with read and write, ready for your files.</source>
        <translation>Bir Windows (NTFS) sürücüsü takın. Okuma ve yazmayla, dosyalarınıza hazır açılır.</translation>
    </message>
    <message>
        <source>Listening for a drive…</source>
        <translation>Bir sürücü bekleniyor…</translation>
    </message>
    <message>
        <source>It&apos;s yours. </source>
        <translation>Artık sizin. </translation>
    </message>
    <message>
        <source>Write something.</source>
        <translation>Bir şeyler yazın.</translation>
    </message>
    <message>
        <source>%1 is ready. Drag any file onto it in the file manager to try it.</source>
        <translation>%1 hazır. Denemek için dosya yöneticisinde üzerine herhangi bir dosya sürükleyin.</translation>
    </message>
    <message>
        <source>Stays in the system tray, so drives are ready the moment they&apos;re plugged in.</source>
        <translation>Sistem tepsisinde kalır; böylece sürücüler takıldıkları anda hazır olur.</translation>
    </message>
    <message>
        <source>Set up Tarsel</source>
        <translation>Tarsel&apos;i kur</translation>
    </message>
    <message>
        <source>Step %1 of 3</source>
        <translation>Adım %1 / 3</translation>
    </message>
    <message>
        <source>About a minute</source>
        <translation>Yaklaşık bir dakika</translation>
    </message>
    <message>
        <source>The one-time approvals your computer needs. Tarsel checks them every time it opens.</source>
        <translation>Bilgisayarınızın gereken tek seferlik onayları. Tarsel her açılışta bunları denetler.</translation>
    </message>
    <message>
        <source>Background Helper</source>
        <translation>Arka plan yardımcısı</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Allow Helper</source>
        <translation>Yardımcıya izin ver</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Yeniden denetle</translation>
    </message>
    <message>
        <source>Everything is turned on</source>
        <translation>Her şey açık</translation>
    </message>
    <message>
        <source>Something needs your OK</source>
        <translation>Bir şey onayınızı bekliyor</translation>
    </message>
    <message>
        <source>Background helper</source>
        <comment>Settings section title</comment>
        <translation>Arka plan yardımcısı</translation>
    </message>
    <message>
        <source>Helper tools</source>
        <translation>Yardımcı araçları</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Settings section title</comment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>File system still off?</source>
        <translation>Dosya sistemi hâlâ kapalı mı?</translation>
    </message>
    <message>
        <source>Check that /sbin/mount.tarsel is installed and executable, then choose Check again.</source>
        <translation>/sbin/mount.tarsel dosyasının kurulu ve çalıştırılabilir olduğunu kontrol edin, ardından Yeniden denetle&apos;yi seçin.</translation>
    </message>
    <message>
        <source>Setup Guide ↗</source>
        <translation>Kurulum kılavuzu ↗</translation>
    </message>
    <message>
        <source>Still stuck?</source>
        <translation>Hâlâ takıldınız mı?</translation>
    </message>
    <message>
        <source>Open a support ticket on %1. A real person replies, usually within a day.</source>
        <translation>%1 adresinde bir destek talebi açın. Gerçek bir kişi, genellikle bir gün içinde yanıt verir.</translation>
    </message>
    <message>
        <source>Contact Support ↗</source>
        <translation>Destekle iletişime geç ↗</translation>
    </message>
    <message>
        <source>Welcome to Tarsel</source>
        <translation>Tarsel&apos;e hoş geldiniz</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Hoş geldiniz:</translation>
    </message>
    <message>
        <source>Read and write Windows (NTFS) drives on your computer. Copy, rename and delete, like on any other disk.</source>
        <translation>Bilgisayarınızda Windows (NTFS) sürücülerini okuyun ve yazın. Diğer her diskte olduğu gibi kopyalayın, yeniden adlandırın ve silin.</translation>
    </message>
    <message>
        <source>Write to NTFS drives</source>
        <translation>NTFS sürücülerine yazın</translation>
    </message>
    <message>
        <source>USB sticks, SSDs, hard drives and SD cards formatted for Windows.</source>
        <translation>Windows için biçimlendirilmiş USB bellekler, SSD&apos;ler, sabit diskler ve SD kartlar.</translation>
    </message>
    <message>
        <source>Built into Linux</source>
        <translation>Linux&apos;ta yerleşik</translation>
    </message>
    <message>
        <source>Uses the kernel&apos;s own file system interface, FUSE. Nothing else to install.</source>
        <translation>Çekirdeğin kendi dosya sistemi arayüzünü, FUSE&apos;u kullanır. Kurulacak başka bir şey yok.</translation>
    </message>
    <message>
        <source>Always ready</source>
        <translation>Her zaman hazır</translation>
    </message>
    <message>
        <source>Lives in your system tray and switches drives the moment they&apos;re plugged in.</source>
        <translation>Sistem tepsinizde yaşar ve sürücüleri takıldıkları anda değiştirir.</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>birkaç saniye kaldı</translation>
    </message>
    <message>
        <source>about %1 seconds left</source>
        <translation>yaklaşık %1 saniye kaldı</translation>
    </message>
    <message>
        <source>about %1 hours left</source>
        <translation>yaklaşık %1 saat kaldı</translation>
    </message>
    <message>
        <source>about a minute left</source>
        <translation>yaklaşık bir dakika kaldı</translation>
    </message>
    <message>
        <source>about %1 minutes left</source>
        <translation>yaklaşık %1 dakika kaldı</translation>
    </message>
    <message>
        <source>Tarsel</source>
        <translation>Tarsel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>What Tarsel does</source>
        <translation>Tarsel ne yapar</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System</source>
        <translation>Tarsel File System&apos;i açın</translation>
    </message>
    <message>
        <source>Once per computer</source>
        <translation>Bilgisayar başına bir kez</translation>
    </message>
    <message>
        <source>And you&apos;re done</source>
        <translation>Ve bitti</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, done</source>
        <translation>Adım %1 / 3: %2, bitti</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2, current step</source>
        <translation>Adım %1 / 3: %2, geçerli adım</translation>
    </message>
    <message>
        <source>Step %1 of 3: %2</source>
        <translation>Adım %1 / 3: %2</translation>
    </message>
    <message>
        <source>Get started</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Open Login Items</source>
        <translation>Oturum açma öğelerini aç</translation>
    </message>
    <message>
        <source>Approvals</source>
        <translation>Onaylar</translation>
    </message>
    <message>
        <source>Tarsel was updated. Your computer starts using the new Tarsel File System after a restart. Save your work, then restart your computer.</source>
        <translation>Tarsel güncellendi. Bilgisayarınız yeni Tarsel File System&apos;i yeniden başlattıktan sonra kullanır. Çalışmanızı kaydedin, ardından bilgisayarınızı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Linux lets only an administrator switch on a new file system. It&apos;s one password, once per computer.</source>
        <translation>Linux yeni bir dosya sistemini yalnızca bir yöneticinin açmasına izin verir. Bilgisayar başına bir kez, tek bir parola.</translation>
    </message>
    <message>
        <source>Until then Tarsel File System can show as missing. That&apos;s expected, and nothing needs changing.</source>
        <translation>O zamana kadar Tarsel File System eksik görünebilir. Bu beklenen bir durumdur ve hiçbir şeyin değişmesi gerekmez.</translation>
    </message>
    <message>
        <source>No password prompt? Choose </source>
        <translation>Parola sorulmadı mı? Yeniden </translation>
    </message>
    <message>
        <source> again, or ask an administrator to install </source>
        <translation> seçin veya bir yöneticiden şunu kurmasını isteyin: </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Reads and writes NTFS drives</source>
        <translation>NTFS sürücülerini okur ve yazar</translation>
    </message>
    <message>
        <source>Allow the background helper</source>
        <translation>Arka plan yardımcısına izin verin</translation>
    </message>
    <message>
        <source>Tarsel was updated, but the previous version&apos;s helper is still running. A restart swaps it for the new one. Save your work, then restart your computer.</source>
        <translation>Tarsel güncellendi, ancak önceki sürümün yardımcısı hâlâ çalışıyor. Yeniden başlatma onu yenisiyle değiştirir. Çalışmanızı kaydedin, ardından bilgisayarınızı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Until then drives open read-only. Nothing in your settings needs changing.</source>
        <translation>O zamana kadar sürücüler salt okunur açılır. Ayarlarınızda hiçbir şeyin değişmesi gerekmez.</translation>
    </message>
    <message>
        <source>Your computer asks for your password to confirm. That&apos;s your computer, not Tarsel.</source>
        <translation>Bilgisayarınız onay için parolanızı sorar. Soran bilgisayarınızdır, Tarsel değil.</translation>
    </message>
    <message>
        <source>Hands NTFS drives over to Tarsel</source>
        <translation>NTFS sürücülerini Tarsel&apos;e devreder</translation>
    </message>
    <message>
        <source>Tarsel File System and its helper are on</source>
        <translation>Tarsel File System ve yardımcısı açık</translation>
    </message>
    <message>
        <source>Tarsel File System is on</source>
        <translation>Tarsel File System açık</translation>
    </message>
    <message>
        <source>Your computer now hands your NTFS drives to Tarsel. You won&apos;t need to do this again on this computer.</source>
        <translation>Bilgisayarınız artık NTFS sürücülerinizi Tarsel&apos;e devrediyor. Bu bilgisayarda bunu bir daha yapmanız gerekmeyecek.</translation>
    </message>
    <message>
        <source>On</source>
        <comment>A switch&apos;s state</comment>
        <extracomment>A switch&apos;s state</extracomment>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Changed your mind later? An administrator can remove /sbin/mount.tarsel.</source>
        <translation>Sonradan fikriniz mi değişti? Bir yönetici /sbin/mount.tarsel dosyasını kaldırabilir.</translation>
    </message>
    <message>
        <source>Approval %1 of %2</source>
        <translation>Onay %1 / %2</translation>
    </message>
    <message>
        <source>Waiting for a restart</source>
        <translation>Yeniden başlatma bekleniyor</translation>
    </message>
    <message>
        <source>Not turned on yet</source>
        <translation>Henüz açılmadı</translation>
    </message>
    <message>
        <source>Watching for the switch…</source>
        <translation>Anahtar bekleniyor…</translation>
    </message>
    <message>
        <source>%1 is on in Tarsel&apos;s settings.</source>
        <translation>%1, Tarsel ayarlarında açık.</translation>
    </message>
    <message>
        <source>In %1, %2: turn on %3.</source>
        <translation>%1, %2 içinde: %3 öğesini açın.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Sorun</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Kurulu değil</translation>
    </message>
    <message>
        <source>Waiting for your approval in Login Items</source>
        <translation>Oturum açma öğelerinde onayınız bekleniyor</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Enabled · version %1</source>
        <translation>Etkin · sürüm %1</translation>
    </message>
    <message>
        <source>Missing from the app</source>
        <translation>Uygulamada eksik</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Tarsel %1 is available. Your package manager installs it.</source>
        <translation>Tarsel %1 kullanılabilir. Paket yöneticiniz onu kurar.</translation>
    </message>
    <message>
        <source>Updates are switched on in released builds.</source>
        <translation>Güncellemeler yayımlanan sürümlerde açıktır.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Henüz denetlenmedi.</translation>
    </message>
    <message>
        <source>Last checked %1.</source>
        <translation>Son denetim: %1.</translation>
    </message>
    <message>
        <source>Checked at %1</source>
        <translation>Denetleme saati: %1</translation>
    </message>
    <message>
        <source>Not mounted · %1 free</source>
        <translation>Bağlı değil · %1 boş</translation>
    </message>
    <message>
        <source>Read &amp; write · %1 free</source>
        <translation>Okuma ve yazma · %1 boş</translation>
    </message>
    <message>
        <source>Read-only · %1 free</source>
        <translation>Salt okunur · %1 boş</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Setup guide and help</source>
        <translation>Kurulum kılavuzu ve yardım</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Destekle iletişime geç</translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation>Yenilikler</translation>
    </message>
    <message>
        <source>Source code</source>
        <translation>Kaynak kodu</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>© %1. Tarsel&apos;s NTFS engine is ntfs-3g, used under the GNU General Public License, version 2 or later. Qt, libfuse, ICU and the fonts are used under their own licences.</source>
        <translation>© %1. Tarsel&apos;in NTFS motoru ntfs-3g&apos;dir ve GNU Genel Kamu Lisansı, sürüm 2 veya sonrası altında kullanılır. Qt, libfuse, ICU ve yazı tipleri kendi lisansları altında kullanılır.</translation>
    </message>
    <message>
        <source>Another app is using %1. Quit it, then plug it in again.</source>
        <translation>Başka bir uygulama %1 aygıtını kullanıyor. O uygulamadan çıkın, ardından yeniden takın.</translation>
    </message>
    <message>
        <source>%1 was disconnected.</source>
        <translation>%1 bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t open</source>
        <translation>%1 açık değil</translation>
    </message>
    <message>
        <source>Plug it in again to see its files.</source>
        <translation>Dosyalarını görmek için yeniden takın.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write to open it, or plug it in again.</source>
        <translation>Açmak için Okuma ve Yazma&apos;yı açın veya yeniden takın.</translation>
    </message>
    <message>
        <source>Can&apos;t open this folder</source>
        <translation>Bu klasör açılamıyor</translation>
    </message>
    <message>
        <source>Nothing matches “%1”</source>
        <translation>“%1” ile eşleşen bir şey yok</translation>
    </message>
    <message>
        <source>Try searching all of %1.</source>
        <translation>Tüm %1 içinde aramayı deneyin.</translation>
    </message>
    <message>
        <source>Try searching all of the drive.</source>
        <translation>Tüm sürücüde aramayı deneyin.</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>Bu klasör boş</translation>
    </message>
    <message>
        <source>Drop files here to copy them in.</source>
        <translation>Dosyaları buraya kopyalamak için bırakın.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write</source>
        <translation>Okuma ve Yazma&apos;yı aç</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Column header: file size</extracomment>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Where</source>
        <extracomment>Column header: the folder a search result is in / Column header: file type</extracomment>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Back (Ctrl+[)</source>
        <translation>Geri (Ctrl+[)</translation>
    </message>
    <message>
        <source>Forward (Ctrl+])</source>
        <translation>İleri (Ctrl+])</translation>
    </message>
    <message>
        <source>New Folder (Ctrl+Shift+N)</source>
        <translation>Yeni klasör (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Finish setup to add, rename or delete files.</source>
        <translation>Buradaki dosyaları açıp kopyalayabilirsiniz. Dosya eklemek, yeniden adlandırmak veya silmek için kurulumu bitirin.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Tarsel is finishing its update; writing turns back on within 2 minutes.</source>
        <translation>Buradaki dosyaları açıp kopyalayabilirsiniz. Tarsel güncellemesini bitiriyor; yazma 2 dakika içinde geri açılır.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. Restart your computer to finish Tarsel&apos;s update, then writing turns back on.</source>
        <translation>Buradaki dosyaları açıp kopyalayabilirsiniz. Tarsel güncellemesini bitirmek için bilgisayarınızı yeniden başlatın; ardından yazma geri açılır.</translation>
    </message>
    <message>
        <source>You can open and copy files from it. To add, rename or delete files, turn on Read &amp; Write.</source>
        <translation>Buradaki dosyaları açıp kopyalayabilirsiniz. Dosya eklemek, yeniden adlandırmak veya silmek için Okuma ve Yazma&apos;yı açın.</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 salt okunur</translation>
    </message>
    <message>
        <source>Turning on…</source>
        <translation>Açılıyor…</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ara:</translation>
    </message>
    <message>
        <source>This Folder</source>
        <translation>Bu klasör</translation>
    </message>
    <message>
        <source>All of %1</source>
        <translation>Tüm %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>Tarsel&apos;s background helper didn&apos;t answer (%1). Restart your computer, then try again.</source>
        <translation>Tarsel&apos;in arka plan yardımcısı yanıt vermedi (%1). Bilgisayarınızı yeniden başlatıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete it right away? You can&apos;t undo this.</source>
        <translation>Hemen silinsin mi? Bu geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete them right away? You can&apos;t undo this.</source>
        <translation>Hemen silinsinler mi? Bu geri alınamaz.</translation>
    </message>
    <message>
        <source>This drive has no Trash. %1</source>
        <translation>Bu sürücüde çöp kutusu yok. %1</translation>
    </message>
    <message>
        <source>This drive has no Trash.</source>
        <translation>Bu sürücüde çöp kutusu yok.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <comment>After a list of items: “and 3 more”</comment>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>%1 can&apos;t be moved to the Trash</source>
        <translation>%1 çöp kutusuna taşınamıyor</translation>
    </message>
    <message>
        <source>%1 items can&apos;t be moved to the Trash</source>
        <translation>%1 öğe çöp kutusuna taşınamıyor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Loading from the phone…</source>
        <translation>Telefondan yükleniyor…</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Pick this one for copying</source>
        <translation>Kopyalamak için bunu seç</translation>
    </message>
    <message>
        <source>Video, %1</source>
        <translation>Video, %1</translation>
    </message>
    <message>
        <source>Photo, %1</source>
        <translation>Fotoğraf, %1</translation>
    </message>
    <message>
        <source>Reading photos and videos from %1…</source>
        <translation>%1 üzerindeki fotoğraflar ve videolar okunuyor…</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>%1 okunamıyor</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videolar</translation>
    </message>
    <message>
        <source>Click photos to pick them, double-click to see one full size, or drag them onto a drive, a folder or the file manager. Copying never removes anything from %1.</source>
        <translation>Seçmek için fotoğraflara tıklayın, tam boyutta görmek için çift tıklayın veya bir sürücüye, klasöre ya da dosya yöneticisine sürükleyin. Kopyalama %1 üzerinden hiçbir şey kaldırmaz.</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Choose where copies go</source>
        <translation>Kopyaların nereye gideceğini seçin</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Taşı…</translation>
    </message>
    <message>
        <source>Copy, check, then delete them from %1</source>
        <translation>Kopyala, denetle, sonra %1 üzerinden sil</translation>
    </message>
    <message>
        <source>Copy them; they stay on %1</source>
        <translation>Kopyala; %1 üzerinde kalsınlar</translation>
    </message>
    <message>
        <source>View Full Size</source>
        <translation>Tam boyutta görüntüle</translation>
    </message>
    <message>
        <source>Unpick</source>
        <translation>Seçimden çıkar</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Copy to “%1”</source>
        <translation>“%1” konumuna kopyala</translation>
    </message>
    <message>
        <source>Copy to Another Folder…</source>
        <translation>Başka bir klasöre kopyala…</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Klasör seç…</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>İndirilenler</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Convert HEIC photos to JPG (for Windows PCs)</source>
        <translation>HEIC fotoğrafları JPG&apos;ye dönüştür (Windows PC&apos;ler için)</translation>
    </message>
    <message>
        <source>Choose where to copy the photos and videos. New Folder makes a new one.</source>
        <translation>Fotoğrafların ve videoların nereye kopyalanacağını seçin. Yeni klasör yenisini oluşturur.</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>Side by side: no drive or folder picked yet</extracomment>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Trust This Computer?</source>
        <translation>Bu bilgisayara güvenilsin mi?</translation>
    </message>
    <message>
        <source>Your settings and data will be accessible from this computer.</source>
        <translation>Ayarlarınıza ve verilerinize bu bilgisayardan erişilebilir.</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Güven</translation>
    </message>
    <message>
        <source>Don&apos;t Trust</source>
        <translation>Güvenme</translation>
    </message>
    <message>
        <source>Unlock your %1</source>
        <translation>%1 kilidini açın</translation>
    </message>
    <message>
        <source>Then tap Trust and enter your passcode. Your photos and videos show up here right away.</source>
        <translation>Ardından Güven&apos;e dokunup parolanızı girin. Fotoğraflarınız ve videolarınız hemen burada görünür.</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>%1 bekleniyor…</translation>
    </message>
    <message>
        <source>Only needed the first time you connect it to this computer.</source>
        <translation>Yalnızca bu bilgisayara ilk bağladığınızda gerekir.</translation>
    </message>
    <message>
        <source>Check &amp; repair</source>
        <translation>Denetle ve onar</translation>
    </message>
    <message>
        <source>The system checks the drive&apos;s %1 file system (it&apos;s unmounted for a moment). If it finds problems, it can repair them.</source>
        <translation>Sistem, sürücünün %1 dosya sistemini denetler (bir anlığına bağlantısı kesilir). Sorun bulursa onarabilir.</translation>
    </message>
    <message>
        <source>Tarsel checks the drive&apos;s NTFS structure without changing anything (it&apos;s unmounted for a moment). If it finds problems, it can fix the common ones: a damaged journal, a mismatched copy of the file table, a broken backup boot sector.</source>
        <translation>Tarsel, hiçbir şeyi değiştirmeden sürücünün NTFS yapısını denetler (bir anlığına bağlantısı kesilir). Sorun bulursa yaygın olanları düzeltebilir: hasarlı bir günlük, uyuşmayan bir dosya tablosu kopyası, bozuk bir yedek önyükleme kesimi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t finish</source>
        <translation>Bitirilemedi</translation>
    </message>
    <message>
        <source>No problems found</source>
        <translation>Sorun bulunmadı</translation>
    </message>
    <message>
        <source>The file system on %1 is in order.</source>
        <translation>%1 üzerindeki dosya sistemi düzgün.</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Sorunlar bulundu</translation>
    </message>
    <message>
        <source>A repair can fix them. Nothing has been changed yet. If the drive holds files you can&apos;t replace, copy them off first.</source>
        <translation>Bir onarım bunları düzeltebilir. Henüz hiçbir şey değiştirilmedi. Sürücüde yeri doldurulamayacak dosyalar varsa önce onları kopyalayın.</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Onarıldı</translation>
    </message>
    <message>
        <source>The system repaired the file system.</source>
        <translation>Sistem dosya sistemini onardı.</translation>
    </message>
    <message>
        <source>The problems are fixed. Windows will also run its own full check (chkdsk) the next time the drive is connected to a PC; Tarsel opens it normally meanwhile.</source>
        <translation>Sorunlar düzeltildi. Windows da sürücü bir PC&apos;ye bir sonraki bağlandığında kendi tam denetimini (chkdsk) çalıştıracak; Tarsel bu arada sürücüyü normal açar.</translation>
    </message>
    <message>
        <source>Windows is paused on this drive</source>
        <translation>Windows bu sürücüde duraklatılmış</translation>
    </message>
    <message>
        <source>Windows hibernated (Fast Startup) instead of shutting down, so nothing on the drive may be changed yet. Connect it to the PC, start Windows, then hold Shift while you click Shut Down. Tarsel can open it read-only meanwhile.</source>
        <translation>Windows kapanmak yerine hazırda bekleme (Hızlı Başlangıç) kullandı, bu yüzden sürücüde henüz hiçbir şey değiştirilemez. Sürücüyü PC&apos;ye takın, Windows&apos;u başlatın, ardından Kapat&apos;a tıklarken Shift tuşunu basılı tutun. Tarsel bu arada onu salt okunur açabilir.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Denetle</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Onar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Clean up Mac files</source>
        <translation>Mac dosyalarını temizle</translation>
    </message>
    <message>
        <source>macOS leaves hidden files on the drives it uses: a “._” file next to many of your files, a “.DS_Store” file in folders, and its search index and logs at the top of the drive. Windows PCs, TVs and car stereos show them as extra files. Tarsel finds them and removes only those. Your own files are never touched.</source>
        <translation>macOS kullandığı sürücülerde gizli dosyalar bırakır: dosyalarınızın çoğunun yanında bir “._” dosyası, klasörlerde bir “.DS_Store” dosyası ve sürücünün en üstünde arama dizini ile günlükleri. Windows PC&apos;ler, TV&apos;ler ve araç teypleri bunları fazladan dosya olarak gösterir. Tarsel bunları bulur ve yalnızca bunları kaldırır. Kendi dosyalarınıza asla dokunulmaz.</translation>
    </message>
    <message>
        <source>Looking through the drive…</source>
        <translation>Sürücü inceleniyor…</translation>
    </message>
    <message>
        <source>%1 items checked</source>
        <translation>%1 öğe incelendi</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Temizlenecek bir şey yok</translation>
    </message>
    <message>
        <source>There are no Mac files on %1.</source>
        <translation>%1 üzerinde Mac dosyası yok.</translation>
    </message>
    <message>
        <source>Found on %1</source>
        <translation>%1 üzerinde bulunanlar</translation>
    </message>
    <message>
        <source>Empty this drive&apos;s Trash too</source>
        <translation>Bu sürücünün çöp kutusunu da boşalt</translation>
    </message>
    <message>
        <source>“._” files</source>
        <translation>“._” dosyaları</translation>
    </message>
    <message>
        <source>“.DS_Store” files</source>
        <translation>“.DS_Store” dosyaları</translation>
    </message>
    <message>
        <source>macOS index and logs</source>
        <translation>macOS dizini ve günlükleri</translation>
    </message>
    <message>
        <source>This drive&apos;s Trash</source>
        <translation>Bu sürücünün çöp kutusu</translation>
    </message>
    <message>
        <source>1 hidden file that holds Mac-only details of your files</source>
        <translation>Dosyalarınızın yalnızca Mac&apos;e özgü ayrıntılarını tutan 1 gizli dosya</translation>
    </message>
    <message>
        <source>%1 hidden files that hold Mac-only details of your files</source>
        <translation>Dosyalarınızın yalnızca Mac&apos;e özgü ayrıntılarını tutan %1 gizli dosya</translation>
    </message>
    <message>
        <source>1 file that remembers how a Mac showed a folder</source>
        <translation>Bir Mac&apos;in bir klasörü nasıl gösterdiğini hatırlayan 1 dosya</translation>
    </message>
    <message>
        <source>%1 files that remember how a Mac showed a folder</source>
        <translation>Bir Mac&apos;in bir klasörü nasıl gösterdiğini hatırlayan %1 dosya</translation>
    </message>
    <message>
        <source>1 folder where macOS keeps its search index and change log</source>
        <translation>macOS&apos;un arama dizinini ve değişiklik günlüğünü tuttuğu 1 klasör</translation>
    </message>
    <message>
        <source>%1 folders where macOS keeps its search index and change log</source>
        <translation>macOS&apos;un arama dizinini ve değişiklik günlüğünü tuttuğu %1 klasör</translation>
    </message>
    <message>
        <source>Files moved to the Trash from this drive. Tick to empty it too.</source>
        <translation>Bu sürücüden çöp kutusuna taşınan dosyalar. Onu da boşaltmak için işaretleyin.</translation>
    </message>
    <message>
        <source>Mac-only details kept in “._” files, such as tags set on a Mac, are lost on this drive. The files themselves stay as they are.</source>
        <translation>“._” dosyalarında tutulan, bir Mac&apos;te konan etiketler gibi Mac&apos;e özgü ayrıntılar bu sürücüde kaybolur. Dosyaların kendisi olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Removing</source>
        <translation>Kaldırılıyor</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Place in the viewer: “3 of 120”</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Keep the drive connected until this finishes.</source>
        <translation>Bu işlem bitene kadar sürücüyü bağlı tutun.</translation>
    </message>
    <message>
        <source>Partly cleaned up</source>
        <translation>Kısmen temizlendi</translation>
    </message>
    <message>
        <source>Cleaned up</source>
        <translation>Temizlendi</translation>
    </message>
    <message>
        <source>Removed %1 items. %2 couldn&apos;t be removed: %3</source>
        <translation>%1 öğe kaldırıldı. %2 tanesi kaldırılamadı: %3</translation>
    </message>
    <message>
        <source>Removed 1 item (%1).</source>
        <translation>1 öğe kaldırıldı (%1).</translation>
    </message>
    <message>
        <source>Removed %1 items (%2).</source>
        <translation>%1 öğe kaldırıldı (%2).</translation>
    </message>
    <message>
        <source>macOS adds its index and log folders back while the drive is connected to a Mac. Eject it now to take it to a Windows PC, TV or car.</source>
        <translation>macOS, sürücü bir Mac&apos;e bağlıyken dizin ve günlük klasörlerini yeniden ekler. Bir Windows PC&apos;ye, TV&apos;ye veya arabaya götürmek için şimdi çıkarın.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Remove 1 item</source>
        <translation>1 öğeyi kaldır</translation>
    </message>
    <message>
        <source>Remove %1 items</source>
        <translation>%1 öğeyi kaldır</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Yeniden tara</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Erase everything on this drive, including %1. This can&apos;t be undone.</source>
        <translation>%1 dahil bu sürücüdeki her şeyi sil. Bu geri alınamaz.</translation>
    </message>
    <message>
        <source>Erase everything on “%1”. This can&apos;t be undone.</source>
        <translation>“%1” üzerindeki her şeyi sil. Bu geri alınamaz.</translation>
    </message>
    <message>
        <source>Erase &amp; format</source>
        <translation>Sil ve biçimlendir</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>BİÇİM</translation>
    </message>
    <message>
        <source>Switch on the Tarsel File System first (Settings ▸ System) to format as NTFS.</source>
        <translation>NTFS olarak biçimlendirmek için önce Tarsel File System&apos;i açın (Ayarlar ▸ Sistem).</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The whole drive</source>
        <translation>Tüm sürücü</translation>
    </message>
    <message>
        <source>Only “%1”</source>
        <translation>Yalnızca “%1”</translation>
    </message>
    <message>
        <source>Formatted as %1</source>
        <translation>%1 olarak biçimlendirildi</translation>
    </message>
    <message>
        <source>“%1” is empty and ready to use.</source>
        <translation>“%1” boş ve kullanıma hazır.</translation>
    </message>
    <message>
        <source>Erase drive</source>
        <translation>Sürücüyü sil</translation>
    </message>
    <message>
        <source>Erase volume</source>
        <translation>Birimi sil</translation>
    </message>
    <message>
        <source>Allow Tarsel&apos;s background helper, and checks and formats won&apos;t ask for your password again.</source>
        <translation>Tarsel&apos;in arka plan yardımcısına izin verin; denetimler ve biçimlendirmeler bir daha parolanızı sormaz.</translation>
    </message>
    <message>
        <source>To skip the password next time, turn on Tarsel&apos;s background helper. It asks for your password once.</source>
        <translation>Bir dahaki sefere parolayı atlamak için Tarsel&apos;in arka plan yardımcısını açın. Parolanızı bir kez sorar.</translation>
    </message>
    <message>
        <source>Turn On Helper</source>
        <translation>Yardımcıyı aç</translation>
    </message>
    <message>
        <source>Write</source>
        <comment>Speed test result</comment>
        <translation>Yazma</translation>
    </message>
    <message>
        <source>Read (existing files)</source>
        <comment>Speed test result</comment>
        <translation>Okuma (mevcut dosyalar)</translation>
    </message>
    <message>
        <source>Read</source>
        <comment>Speed test result</comment>
        <translation>Okuma</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Hız testi</translation>
    </message>
    <message>
        <source>Tarsel writes a test file of up to 1 GB to the drive, reads it back and deletes it. Nothing else on the drive is touched. It takes up to half a minute.</source>
        <translation>Tarsel sürücüye en fazla 1 GB&apos;lık bir test dosyası yazar, geri okur ve siler. Sürücüdeki başka hiçbir şeye dokunulmaz. En fazla yarım dakika sürer.</translation>
    </message>
    <message>
        <source>This drive is read-only, so Tarsel measures how fast it reads, using files already on it. Nothing is changed.</source>
        <translation>Bu sürücü salt okunur, bu yüzden Tarsel okuma hızını üzerindeki mevcut dosyalarla ölçer. Hiçbir şey değiştirilmez.</translation>
    </message>
    <message>
        <source>Writing</source>
        <comment>Speed test in progress</comment>
        <translation>Yazılıyor</translation>
    </message>
    <message>
        <source>Reading</source>
        <comment>Speed test in progress</comment>
        <translation>Okunuyor</translation>
    </message>
    <message>
        <source>Keep the drive connected until the test finishes.</source>
        <translation>Test bitene kadar sürücüyü bağlı tutun.</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Yeniden test et</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Git</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>İlgi gerekiyor</translation>
    </message>
    <message>
        <source>Drag to make one side wider. Double-click for two equal sides.</source>
        <extracomment>Side by side: tooltip on the line between the two sides</extracomment>
        <translation>Bir tarafı genişletmek için sürükleyin. Eşit iki taraf için çift tıklayın.</translation>
    </message>
    <message>
        <source>Drag this bar onto the other side to swap the two sides.</source>
        <extracomment>Side by side: tooltip on the bar at the top of each side</extracomment>
        <translation>İki tarafı değiştirmek için bu çubuğu diğer tarafa sürükleyin.</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Button: go back to the previous folder</extracomment>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Enclosing folder (Ctrl+Up)</source>
        <translation>Üst klasör (Ctrl+Yukarı)</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>Button: resume the copy</comment>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>Button: pause the copy</comment>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>Button: stop the copy</comment>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Button: close the finished copy&apos;s row</comment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Install Anyway</source>
        <translation>Yine de kur</translation>
    </message>
    <message>
        <source>%1 is read-only for a moment</source>
        <translation>%1 bir süreliğine salt okunur</translation>
    </message>
    <message>
        <source>Tarsel is finishing its update. Drives switch back to read and write within 2 minutes; then copy again.</source>
        <translation>Tarsel güncellemesini bitiriyor. Sürücüler 2 dakika içinde okuma ve yazmaya döner; ardından yeniden kopyalayın.</translation>
    </message>
    <message>
        <source>%1 is read-only until you restart</source>
        <translation>%1 yeniden başlatana kadar salt okunur</translation>
    </message>
    <message>
        <source>Tarsel was updated, and the system uses the new version after a restart. Restart your computer, then copy again.</source>
        <translation>Tarsel güncellendi ve sistem yeni sürümü yeniden başlattıktan sonra kullanır. Bilgisayarınızı yeniden başlatın, ardından yeniden kopyalayın.</translation>
    </message>
    <message>
        <source>Finish setting up Tarsel, then copy again.</source>
        <translation>Tarsel kurulumunu bitirin, ardından yeniden kopyalayın.</translation>
    </message>
    <message>
        <source>Turn on Read &amp; Write, then copy again.</source>
        <translation>Okuma ve Yazma&apos;yı açın, ardından yeniden kopyalayın.</translation>
    </message>
    <message>
        <source>Finish Setup</source>
        <translation>Kurulumu bitir</translation>
    </message>
    <message>
        <source>This drive is read-only</source>
        <translation>Bu sürücü salt okunur</translation>
    </message>
    <message>
        <source>Files can&apos;t be copied to it.</source>
        <translation>Ona dosya kopyalanamaz.</translation>
    </message>
    <message>
        <source>A drive is in use.</source>
        <translation>Bir sürücü kullanımda.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tüm seçimi kaldır</translation>
    </message>
    <message>
        <source> · Connected by USB</source>
        <translation> · USB ile bağlı</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Bir klasör seçin</translation>
    </message>
    <message>
        <source>“%1” is read-only</source>
        <translation>“%1” salt okunur</translation>
    </message>
    <message>
        <source>Open a folder you can write to on the right.</source>
        <translation>Sağda yazabileceğiniz bir klasör açın.</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Bilinmeyen tarih</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>%1 · on %2</source>
        <comment>A folder on a drive: “Holiday · on USB DRIVE”</comment>
        <translation>%1 · %2 üzerinde</translation>
    </message>
    <message>
        <source>1 photo or video</source>
        <translation>1 fotoğraf veya video</translation>
    </message>
    <message>
        <source>Pick photos and videos to copy</source>
        <translation>Kopyalamak için fotoğraf ve video seçin</translation>
    </message>
    <message>
        <source>%1 picked · %2</source>
        <translation>%1 seçildi · %2</translation>
    </message>
    <message>
        <source>Copy %1 to %2</source>
        <translation>%1 öğesini %2 konumuna kopyala</translation>
    </message>
    <message>
        <source>Copy to %1</source>
        <translation>%1 konumuna kopyala</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 öğesini kopyala</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Move %1 to “%2”?</source>
        <translation>%1, “%2” konumuna taşınsın mı?</translation>
    </message>
    <message>
        <source>Tarsel copies them, checks each copy, then deletes them from %1. Anything that&apos;s already there, or whose copy can&apos;t be checked, stays on %1.</source>
        <translation>Tarsel bunları kopyalar, her kopyayı denetler, ardından %1 üzerinden siler. Zaten orada olan veya kopyası denetlenemeyen şeyler %1 üzerinde kalır.</translation>
    </message>
    <message>
        <source>For Windows and exFAT drives</source>
        <translation>Windows ve exFAT sürücüleri için</translation>
    </message>
    <message>
        <source>Mount the drive first</source>
        <translation>Önce sürücüyü bağlayın</translation>
    </message>
    <message>
        <source>Hidden ._ and .DS_Store files</source>
        <translation>Gizli ._ ve .DS_Store dosyaları</translation>
    </message>
    <message>
        <source>Needs Read &amp; Write</source>
        <translation>Okuma ve Yazma gerekiyor</translation>
    </message>
    <message>
        <source>How fast it reads and writes</source>
        <translation>Ne kadar hızlı okuyup yazdığı</translation>
    </message>
    <message>
        <source>Disk health</source>
        <translation>Disk sağlığı</translation>
    </message>
    <message>
        <source>What the drive says about itself</source>
        <translation>Sürücünün kendisi hakkında söyledikleri</translation>
    </message>
    <message>
        <source>Find and fix file-system errors</source>
        <translation>Dosya sistemi hatalarını bul ve düzelt</translation>
    </message>
    <message>
        <source>NTFS, exFAT and FAT32</source>
        <translation>NTFS, exFAT ve FAT32</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 %2 veriyle ölçüldü.</translation>
    </message>
    <message>
        <source>%1 Measured with %2 of data; the test file is deleted.</source>
        <comment>%1 is a film sentence</comment>
        <translation>%1 %2 veriyle ölçüldü; test dosyası silinir.</translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Durduruldu.</translation>
    </message>
    <message>
        <source>There aren&apos;t enough files on this drive to measure its read speed (at least 32 MB is needed).</source>
        <translation>Bu sürücüde okuma hızını ölçmek için yeterli dosya yok (en az 32 MB gerekir).</translation>
    </message>
    <message>
        <source>Not enough memory for the speed test.</source>
        <translation>Hız testi için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t create a test file on this drive (%1).</source>
        <translation>Tarsel bu sürücüde bir test dosyası oluşturamadı (%1).</translation>
    </message>
    <message>
        <source>Writing the test file failed (%1).</source>
        <translation>Test dosyası yazılamadı (%1).</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t open its test file again (%1).</source>
        <translation>Tarsel test dosyasını yeniden açamadı (%1).</translation>
    </message>
    <message>
        <source>Reading the test file failed (%1).</source>
        <translation>Test dosyası okunamadı (%1).</translation>
    </message>
    <message>
        <source>The system hasn&apos;t registered Tarsel yet. Move Tarsel to %1 and open it again.</source>
        <translation>Sistem Tarsel&apos;i henüz kaydetmedi. Tarsel&apos;i %1 konumuna taşıyın ve yeniden açın.</translation>
    </message>
    <message>
        <source>Allowed · v%1</source>
        <translation>İzin verildi · v%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 ve %3</translation>
    </message>
    <message>
        <source>%1, %2 and %3 more</source>
        <translation>%1, %2 ve %3 tane daha</translation>
    </message>
    <message>
        <source>“%1” is in use.</source>
        <translation>“%1” kullanımda.</translation>
    </message>
    <message>
        <source>“%1” is in use by %2.</source>
        <translation>“%1” öğesini %2 kullanıyor.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>%1 üzerinde açık dosyaları ve dosya yöneticisi pencerelerini kapatın, ardından yeniden çıkarın. Zorla çıkar yine de çıkarır; bu dosyalardaki kaydedilmemiş değişiklikler kaybolabilir.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>%2 içinde %1 üzerindeki dosyaları kapatın (veya uygulamadan çıkın), ardından yeniden çıkarın. Zorla çıkar yine de çıkarır; bu dosyalardaki kaydedilmemiş değişiklikler kaybolabilir.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then eject again. Force Eject ejects it anyway; unsaved changes in those files can be lost.</source>
        <translation>%2 içinde %1 üzerindeki dosyaları kapatın (veya uygulamalardan çıkın), ardından yeniden çıkarın. Zorla çıkar yine de çıkarır; bu dosyalardaki kaydedilmemiş değişiklikler kaybolabilir.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>%1 üzerinde açık dosyaları ve dosya yöneticisi pencerelerini kapatın, ardından yeniden deneyin. Zorla yine de değiştirir; bu dosyalardaki kaydedilmemiş değişiklikler kaybolabilir.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>%2 içinde %1 üzerindeki dosyaları kapatın (veya uygulamadan çıkın), ardından yeniden deneyin. Zorla yine de değiştirir; bu dosyalardaki kaydedilmemiş değişiklikler kaybolabilir.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then try again. Force switches it anyway; unsaved changes in those files can be lost.</source>
        <translation>%2 içinde %1 üzerindeki dosyaları kapatın (veya uygulamalardan çıkın), ardından yeniden deneyin. Zorla yine de değiştirir; bu dosyalardaki kaydedilmemiş değişiklikler kaybolabilir.</translation>
    </message>
    <message>
        <source>Close the files and file manager windows open on %1, then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>%1 üzerinde açık dosyaları ve dosya yöneticisi pencerelerini kapatın, ardından Yeniden dene&apos;ye tıklayın. Tarsel güncellemeden önce sürücüleri kaldırır, böylece hiçbir şey yarıda kesilmez.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit it), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>%2 içinde %1 üzerindeki dosyaları kapatın (veya uygulamadan çıkın), ardından Yeniden dene&apos;ye tıklayın. Tarsel güncellemeden önce sürücüleri kaldırır, böylece hiçbir şey yarıda kesilmez.</translation>
    </message>
    <message>
        <source>Close the files on %1 in %2 (or quit them), then click Try Again. Tarsel puts drives away before it updates, so nothing is cut off.</source>
        <translation>%2 içinde %1 üzerindeki dosyaları kapatın (veya uygulamalardan çıkın), ardından Yeniden dene&apos;ye tıklayın. Tarsel güncellemeden önce sürücüleri kaldırır, böylece hiçbir şey yarıda kesilmez.</translation>
    </message>
    <message>
        <source>Tarsel is still copying files to %1.</source>
        <translation>Tarsel hâlâ %1 sürücüsüne dosya kopyalıyor.</translation>
    </message>
    <message>
        <source>%1 is in use.</source>
        <translation>%1 kullanımda.</translation>
    </message>
    <message>
        <source>Tarsel&apos;s helper stopped. Try again; if it keeps stopping, turn it on again in Setup.</source>
        <translation>Tarsel&apos;in yardımcısı durdu. Tekrar deneyin; durmaya devam ederse kurulumda yeniden açın.</translation>
    </message>
    <message>
        <source>The Tarsel helper didn&apos;t respond in time.</source>
        <translation>Tarsel yardımcısı zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The Tarsel helper sent an empty response.</source>
        <translation>Tarsel yardımcısı boş bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>The helper is out of date (protocol %1). It will update after it restarts.</source>
        <translation>Yardımcı güncel değil (protokol %1). Yeniden başladıktan sonra güncellenecek.</translation>
    </message>
    <message>
        <source>Windows PCs, and computers with Tarsel. Best for Windows drives.</source>
        <translation>Windows PC&apos;ler ve Tarsel&apos;li bilgisayarlar. Windows sürücüleri için en iyisi.</translation>
    </message>
    <message>
        <source>Linux and Windows without extra software, most TVs and cameras.</source>
        <translation>Ek yazılım olmadan Linux ve Windows, çoğu TV ve kamera.</translation>
    </message>
    <message>
        <source>The oldest devices. Files can&apos;t be larger than 4 GB.</source>
        <translation>En eski aygıtlar. Dosyalar 4 GB&apos;tan büyük olamaz.</translation>
    </message>
    <message>
        <source>Macs only (macOS 10.13 or later).</source>
        <translation>Yalnızca Mac&apos;ler (macOS 10.13 veya sonrası).</translation>
    </message>
    <message>
        <source>Older Macs and Time Machine on older macOS.</source>
        <translation>Eski Mac&apos;ler ve eski macOS&apos;ta Time Machine.</translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation>Onarılıyor…</translation>
    </message>
    <message>
        <source>Unmounting…</source>
        <translation>Bağlantı kesiliyor…</translation>
    </message>
    <message>
        <source>Mounting again…</source>
        <translation>Yeniden bağlanıyor…</translation>
    </message>
    <message>
        <source>Checking the drive…</source>
        <translation>Sürücü denetleniyor…</translation>
    </message>
    <message>
        <source>Tarsel only erases external drives.</source>
        <translation>Tarsel yalnızca harici sürücüleri siler.</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Siliniyor…</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t find its new partition. Erase it again.</source>
        <translation>Sürücü silindi, ancak Tarsel yeni bölümünü bulamadı. Yeniden silin.</translation>
    </message>
    <message>
        <source>Writing NTFS…</source>
        <translation>NTFS yazılıyor…</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written because the password request was closed. Run Erase &amp; format again to finish.</source>
        <translation>Sürücü silindi, ancak parola isteği kapatıldığı için NTFS yazılmadı. Bitirmek için Sil ve biçimlendir&apos;i yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>The drive was erased, but NTFS wasn&apos;t written: the system didn&apos;t let Tarsel open it. Run Erase &amp; format again to finish.</source>
        <translation>Sürücü silindi, ancak NTFS yazılmadı: sistem Tarsel&apos;in onu açmasına izin vermedi. Bitirmek için Sil ve biçimlendir&apos;i yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>The drive was erased, but Tarsel couldn&apos;t write NTFS to it. Run Erase &amp; format again to finish.</source>
        <translation>Sürücü silindi, ancak Tarsel ona NTFS yazamadı. Bitirmek için Sil ve biçimlendir&apos;i yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>Mounting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>%1 GB/s</source>
        <comment>Drive speed</comment>
        <translation>%1 GB/sn</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <comment>Drive speed</comment>
        <translation>%1 MB/sn</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 saniye</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 dakika</translation>
    </message>
    <message>
        <source>Thunderbolt or NVMe class: about as fast as external storage gets.</source>
        <translation>Thunderbolt veya NVMe sınıfı: harici depolamanın ulaşabileceği en yüksek hız.</translation>
    </message>
    <message>
        <source>External SSD class: fast for photos, video and big copies.</source>
        <translation>Harici SSD sınıfı: fotoğraflar, video ve büyük kopyalar için hızlı.</translation>
    </message>
    <message>
        <source>USB 3 class: typical of hard drives and good flash drives.</source>
        <translation>USB 3 sınıfı: sabit diskler ve iyi USB bellekler için tipik.</translation>
    </message>
    <message>
        <source>USB 2 or slow flash class. If the drive should be faster, try another cable or port.</source>
        <translation>USB 2 veya yavaş bellek sınıfı. Sürücünün daha hızlı olması gerekiyorsa başka bir kablo veya bağlantı noktası deneyin.</translation>
    </message>
    <message>
        <source>Very slow. Try another cable or port; a drive this slow may be wearing out.</source>
        <translation>Çok yavaş. Başka bir kablo veya bağlantı noktası deneyin; bu kadar yavaş bir sürücü yıpranıyor olabilir.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1 and from it in about %2.</source>
        <translation>4 GB&apos;lık bir film bu sürücüye yaklaşık %1, ondan yaklaşık %2 sürede kopyalanır.</translation>
    </message>
    <message>
        <source>A 4 GB film copies to this drive in about %1.</source>
        <translation>4 GB&apos;lık bir film bu sürücüye yaklaşık %1 sürede kopyalanır.</translation>
    </message>
    <message>
        <source>A 4 GB film copies from this drive in about %1.</source>
        <translation>4 GB&apos;lık bir film bu sürücüden yaklaşık %1 sürede kopyalanır.</translation>
    </message>
    <message>
        <source>Can&apos;t open the destination</source>
        <translation>Hedef açılamıyor</translation>
    </message>
    <message>
        <source>%1 isn&apos;t available any more.</source>
        <translation>%1 artık kullanılamıyor.</translation>
    </message>
    <message>
        <source>Can&apos;t copy a folder into itself</source>
        <translation>Bir klasör kendi içine kopyalanamaz</translation>
    </message>
    <message>
        <source>%1 can&apos;t go inside itself.</source>
        <translation>%1 kendi içine giremez.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ve %2 tane daha</translation>
    </message>
    <message>
        <source>%1 items with the same names already exist in %2.</source>
        <translation>%2 içinde aynı adlı %1 öğe zaten var.</translation>
    </message>
    <message>
        <source>You chose more than one item named %1.</source>
        <translation>%1 adlı birden fazla öğe seçtiniz.</translation>
    </message>
    <message>
        <source>An item named %1 already exists in %2.</source>
        <translation>%2 içinde %1 adlı bir öğe zaten var.</translation>
    </message>
    <message>
        <source>Items you chose share a name, so one can&apos;t replace another.</source>
        <translation>Seçtiğiniz öğelerin adı aynı, bu yüzden biri diğerinin yerini alamaz.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re moving.</source>
        <translation>%1 öğesini değiştirmek taşıdığınız şeyi siler.</translation>
    </message>
    <message>
        <source>Replacing %1 would delete what you&apos;re copying.</source>
        <translation>%1 öğesini değiştirmek kopyaladığınız şeyi siler.</translation>
    </message>
    <message>
        <source>Replace it, keep both, or skip it?</source>
        <translation>Değiştirilsin mi, ikisi de tutulsun mu, yoksa atlansın mı?</translation>
    </message>
    <message>
        <source>%1 Keep both, or skip it?</source>
        <translation>%1 İkisi de tutulsun mu, yoksa atlansın mı?</translation>
    </message>
    <message>
        <source>%1. Replace them, keep both, or skip them?</source>
        <translation>%1. Değiştirilsinler mi, ikisi de tutulsun mu, yoksa atlansınlar mı?</translation>
    </message>
    <message>
        <source>%1. %2 Keep both, or skip them?</source>
        <translation>%1. %2 İkisi de tutulsun mu, yoksa atlansınlar mı?</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 üzerinde %1</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>İkisini de tut</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be moved</source>
        <translation>Bazı öğeler taşınamadı</translation>
    </message>
    <message>
        <source>%1 is too big for %2</source>
        <translation>%1, %2 için fazla büyük</translation>
    </message>
    <message>
        <source>%1 files are too big for %2</source>
        <translation>%1 dosya %2 için fazla büyük</translation>
    </message>
    <message>
        <source>%1 is formatted as FAT32, which can&apos;t hold files of 4 GB or more. To copy them, the drive would need to be exFAT (a disk utility can erase it as exFAT, which deletes what&apos;s on it).</source>
        <translation>%1 FAT32 olarak biçimlendirilmiş ve 4 GB veya daha büyük dosyaları tutamaz. Bunları kopyalamak için sürücünün exFAT olması gerekir (bir disk yardımcı programı onu exFAT olarak silebilir; bu, üzerindekileri siler).</translation>
    </message>
    <message>
        <source>Copy the Rest</source>
        <translation>Kalanını kopyala</translation>
    </message>
    <message>
        <source>1 file over 4 GB was skipped</source>
        <translation>4 GB&apos;tan büyük 1 dosya atlandı</translation>
    </message>
    <message>
        <source>%1 files over 4 GB were skipped</source>
        <translation>4 GB&apos;tan büyük %1 dosya atlandı</translation>
    </message>
    <message>
        <source>Not enough space on %1</source>
        <translation>%1 üzerinde yeterli alan yok</translation>
    </message>
    <message>
        <source>This needs %1, and %2 has %3 free. Free up some space, or copy fewer items.</source>
        <translation>%1 gerekiyor ve %2 üzerinde %3 boş. Biraz yer açın veya daha az öğe kopyalayın.</translation>
    </message>
    <message>
        <source>1 original was kept, as some files in it weren&apos;t copied</source>
        <translation>İçindeki bazı dosyalar kopyalanmadığı için 1 orijinal tutuldu</translation>
    </message>
    <message>
        <source>%1 originals were kept, as some files in them weren&apos;t copied</source>
        <translation>İçlerindeki bazı dosyalar kopyalanmadığı için %1 orijinal tutuldu</translation>
    </message>
    <message>
        <source>1 original couldn&apos;t be removed</source>
        <translation>1 orijinal kaldırılamadı</translation>
    </message>
    <message>
        <source>%1 originals couldn&apos;t be removed</source>
        <translation>%1 orijinal kaldırılamadı</translation>
    </message>
    <message>
        <source>%1 was unplugged</source>
        <translation>%1 çıkarıldı</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. %1 had been copied. Plug it back in and copy again, choosing Skip for the items that already arrived.</source>
        <translation>Bir sürücüyü çıkarmadan önce her zaman güvenle çıkarın. %1 kopyalanmıştı. Yeniden takıp tekrar kopyalayın; zaten gelen öğeler için Atla&apos;yı seçin.</translation>
    </message>
    <message>
        <source>The folder that was only partly copied is now called %1; delete it once the copy is done.</source>
        <translation>Yalnızca bir kısmı kopyalanan klasörün adı artık %1; kopyalama bitince silin.</translation>
    </message>
    <message>
        <source>%1 was only partly copied: delete it before copying again.</source>
        <translation>%1 yalnızca kısmen kopyalandı: yeniden kopyalamadan önce silin.</translation>
    </message>
    <message>
        <source>%1 was unplugged during the copy</source>
        <translation>%1 kopyalama sırasında çıkarıldı</translation>
    </message>
    <message>
        <source>The originals are still where they were.</source>
        <translation>Orijinaller hâlâ oldukları yerde.</translation>
    </message>
    <message>
        <source>An item couldn&apos;t be replaced</source>
        <translation>Bir öğe değiştirilemedi</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be replaced</source>
        <translation>%1 öğe değiştirilemedi</translation>
    </message>
    <message>
        <source>A copy didn&apos;t match its original</source>
        <translation>Bir kopya orijinaliyle uyuşmadı</translation>
    </message>
    <message>
        <source>A copy couldn&apos;t be checked</source>
        <translation>Bir kopya denetlenemedi</translation>
    </message>
    <message>
        <source>Tarsel read %1 back from %2 and it wasn&apos;t the same as the original, so the copy was deleted. This usually means a loose cable or a failing drive, or the original was changing while it was copied.</source>
        <translation>Tarsel %1 öğesini %2 üzerinden geri okudu ve orijinalle aynı değildi, bu yüzden kopya silindi. Bu genellikle gevşek bir kablo, arızalanan bir sürücü ya da kopyalanırken değişen bir orijinal anlamına gelir.</translation>
    </message>
    <message>
        <source>Tarsel couldn&apos;t read %1 back to check it: %2 The copy was deleted, as it couldn&apos;t be confirmed.</source>
        <translation>Tarsel %1 öğesini denetlemek için geri okuyamadı: %2 Doğrulanamadığı için kopya silindi.</translation>
    </message>
    <message>
        <source>The folder it was in is now called %1, with the files that did match.</source>
        <translation>İçinde bulunduğu klasörün adı artık %1; eşleşen dosyalar onunla birlikte.</translation>
    </message>
    <message>
        <source>1 item before it was copied and checked.</source>
        <translation>Ondan önceki 1 öğe kopyalanıp denetlendi.</translation>
    </message>
    <message>
        <source>%1 items before it were copied and checked.</source>
        <translation>Ondan önceki %1 öğe kopyalanıp denetlendi.</translation>
    </message>
    <message>
        <source>Nothing that didn&apos;t match was moved: its original is still where it was.</source>
        <translation>Uyuşmayan hiçbir şey taşınmadı: orijinali hâlâ olduğu yerde.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make a new folder</source>
        <translation>Yeni klasör oluşturulamadı</translation>
    </message>
    <message>
        <source>Couldn&apos;t rename “%1”</source>
        <translation>“%1” yeniden adlandırılamadı</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Sıkıştır</translation>
    </message>
    <message>
        <source>Move to Trash   Ctrl+Backspace</source>
        <translation>Çöp kutusuna taşı   Ctrl+Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Enclosing Folder   Ctrl+Up</source>
        <translation>Üst klasör   Ctrl+Yukarı</translation>
    </message>
    <message>
        <source>as List</source>
        <translation>liste olarak</translation>
    </message>
    <message>
        <source>as Icons</source>
        <translation>simge olarak</translation>
    </message>
    <message>
        <source>Hide Side by Side</source>
        <translation>Yan yanayı gizle</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Yan yana</translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation>Gizli dosyaları göster veya gizle</translation>
    </message>
    <message>
        <source>Delete %1 right away?</source>
        <translation>%1 hemen silinsin mi?</translation>
    </message>
    <message>
        <source>Delete these %1 items right away?</source>
        <translation>Bu %1 öğe hemen silinsin mi?</translation>
    </message>
    <message>
        <source>You can&apos;t undo this.</source>
        <translation>Bu geri alınamaz.</translation>
    </message>
    <message>
        <source>Some items couldn&apos;t be deleted</source>
        <translation>Bazı öğeler silinemedi</translation>
    </message>
    <message>
        <source>A name can&apos;t contain “/” or start with a dot.</source>
        <translation>Bir ad “/” içeremez veya noktayla başlayamaz.</translation>
    </message>
    <message>
        <source>%1 is already taken. Please choose a different name.</source>
        <translation>%1 zaten kullanılıyor. Lütfen başka bir ad seçin.</translation>
    </message>
    <message>
        <source>Can&apos;t compress items from different folders</source>
        <translation>Farklı klasörlerdeki öğeler sıkıştırılamaz</translation>
    </message>
    <message>
        <source>Choose items that are all in the same folder, then try again.</source>
        <translation>Hepsi aynı klasörde olan öğeleri seçip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Couldn&apos;t compress the items</source>
        <translation>Öğeler sıkıştırılamadı</translation>
    </message>
    <message>
        <source>Always eject a drive before unplugging it. Plug it back in and try again.</source>
        <translation>Bir sürücüyü çıkarmadan önce her zaman güvenle çıkarın. Yeniden takıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>Copied %1 to %2</source>
        <translation>%1, %2 konumuna kopyalandı</translation>
    </message>
    <message>
        <source>Copying %1 to %2</source>
        <translation>%1, %2 konumuna kopyalanıyor</translation>
    </message>
    <message>
        <source>Moved %1 to %2</source>
        <translation>%1, %2 konumuna taşındı</translation>
    </message>
    <message>
        <source>Moving %1 to %2</source>
        <translation>%1, %2 konumuna taşınıyor</translation>
    </message>
    <message>
        <source>Imported %1 to %2</source>
        <translation>%1, %2 konumuna aktarıldı</translation>
    </message>
    <message>
        <source>Importing %1 to %2</source>
        <translation>%1, %2 konumuna aktarılıyor</translation>
    </message>
    <message>
        <source>Compressed %1</source>
        <translation>%1 sıkıştırıldı</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 sıkıştırılıyor</translation>
    </message>
    <message>
        <source>Getting ready…</source>
        <translation>Hazırlanıyor…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>transfer.status.done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>%1 · done</source>
        <translation>%1 · bitti</translation>
    </message>
    <message>
        <source>every file checked</source>
        <translation>her dosya denetlendi</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Çalışıyor…</translation>
    </message>
    <message>
        <source>Checking · %1 of %2</source>
        <translation>Denetleniyor · %1 / %2</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Duraklatıldı · %1</translation>
    </message>
    <message>
        <source>%1/s</source>
        <translation>%1/sn</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy “%1”: %2</source>
        <translation>“%1” kopyalanamadı: %2</translation>
    </message>
    <message>
        <source>“%1” didn&apos;t match the original after copying, so the copy was deleted.</source>
        <translation>“%1” kopyalandıktan sonra orijinalle uyuşmadı, bu yüzden kopya silindi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check “%1”: %2</source>
        <translation>“%1” denetlenemedi: %2</translation>
    </message>
    <message>
        <source>“%1” already exists there.</source>
        <translation>“%1” orada zaten var.</translation>
    </message>
    <message>
        <source>Tarsel isn&apos;t allowed to change this item.</source>
        <translation>Tarsel&apos;in bu öğeyi değiştirme izni yok.</translation>
    </message>
    <message>
        <source>The item isn&apos;t there any more.</source>
        <translation>Öğe artık yok.</translation>
    </message>
    <message>
        <source>The drive stopped responding. Was it unplugged?</source>
        <translation>Sürücü yanıt vermeyi bıraktı. Çıkarıldı mı?</translation>
    </message>
    <message>
        <source>An item with that name already exists.</source>
        <translation>Bu adda bir öğe zaten var.</translation>
    </message>
    <message>
        <source>The name has characters this drive can&apos;t store (\ / : * ? &quot; &lt; &gt; |).</source>
        <translation>Adda bu sürücünün saklayamadığı karakterler var (\ / : * ? &quot; &lt; &gt; |).</translation>
    </message>
    <message>
        <source>The file is too big for this drive&apos;s format (FAT32 can&apos;t hold files of 4 GB or more).</source>
        <translation>Dosya bu sürücünün biçimi için çok büyük (FAT32, 4 GB veya daha büyük dosyaları tutamaz).</translation>
    </message>
    <message>
        <source>The drive is full.</source>
        <translation>Sürücü dolu.</translation>
    </message>
    <message>
        <source>The drive is read-only.</source>
        <translation>Sürücü salt okunur.</translation>
    </message>
    <message>
        <source>The name is too long for this drive.</source>
        <translation>Ad bu sürücü için çok uzun.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>The new copy is called “%1”.</source>
        <translation>Yeni kopyanın adı “%1”.</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Hesaplanıyor…</translation>
    </message>
    <message>
        <source>%1 (some items couldn&apos;t be read)</source>
        <translation>%1 (bazı öğeler okunamadı)</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 / %2 seçildi</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%2 içinden %1 boş</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bayt)</translation>
    </message>
    <message>
        <source>the other side is read-only</source>
        <translation>diğer taraf salt okunur</translation>
    </message>
    <message>
        <source>Copy %1 to the other side</source>
        <translation>%1 öğesini diğer tarafa kopyala</translation>
    </message>
    <message>
        <source>Copy to the other side</source>
        <translation>Diğer tarafa kopyala</translation>
    </message>
    <message>
        <source>The connection to %1 closed. Unplug it and plug it in again.</source>
        <translation>%1 ile bağlantı kapandı. Çıkarıp yeniden takın.</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>A folder on a drive</comment>
        <translation>%2 üzerinde %1</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t there any more</source>
        <translation>“%1” artık yok</translation>
    </message>
    <message>
        <source>Choose another folder and try again.</source>
        <translation>Başka bir klasör seçip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Photos can&apos;t be copied to it.</source>
        <translation>Ona fotoğraf kopyalanamaz.</translation>
    </message>
    <message>
        <source>“%1” is over 4 GB, too big for FAT32</source>
        <translation>“%1” 4 GB&apos;tan büyük, FAT32 için fazla büyük</translation>
    </message>
    <message>
        <source>Not enough space on %1: this needs %2, and there&apos;s %3 free.</source>
        <translation>%1 üzerinde yeterli alan yok: %2 gerekiyor, %3 boş.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy to “%1”: %2</source>
        <translation>“%1” konumuna kopyalanamadı: %2</translation>
    </message>
    <message>
        <source>“%1”: it couldn&apos;t be saved in “%2”</source>
        <translation>“%1”: “%2” içine kaydedilemedi</translation>
    </message>
    <message>
        <source>1 was already there</source>
        <comment>One photo or video was already in the folder</comment>
        <translation>1 tanesi zaten oradaydı</translation>
    </message>
    <message>
        <source>%1 were already there</source>
        <comment>Photos and videos already in the folder</comment>
        <translation>%1 tanesi zaten oradaydı</translation>
    </message>
    <message>
        <source>%1 stayed on %2</source>
        <comment>Photos left on the phone: “3 stayed on iPhone”</comment>
        <translation>%1 tanesi %2 üzerinde kaldı</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1.</source>
        <translation>%1 kopyalanamadı.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy %1 and %2 more.</source>
        <translation>%1 ve %2 tane daha kopyalanamadı.</translation>
    </message>
    <message>
        <source>Copied %1 of %2. %3</source>
        <translation>%1 / %2 kopyalandı. %3</translation>
    </message>
    <message>
        <source>%1 was disconnected. %2 of %3 were copied.</source>
        <translation>%1 bağlantısı kesildi. %2 / %3 kopyalandı.</translation>
    </message>
    <message>
        <source>The system didn&apos;t accept the change. You can set it in your desktop&apos;s startup applications.</source>
        <translation>Sistem değişikliği kabul etmedi. Bunu masaüstünüzün başlangıç uygulamalarında yapabilirsiniz.</translation>
    </message>
    <message>
        <source>The system didn&apos;t keep Tarsel as a login item. Add it in your desktop&apos;s startup applications.</source>
        <translation>Sistem Tarsel&apos;i başlangıç öğesi olarak tutmadı. Masaüstünüzün başlangıç uygulamalarına ekleyin.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Bitti.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Yardım mı lazım?</translation>
    </message>
    <message>
        <source>Open the setup guide on %1</source>
        <translation>Kurulum kılavuzunu %1 üzerinde aç</translation>
    </message>
    <message>
        <source>View as list (Ctrl+1)</source>
        <translation>Liste olarak göster (Ctrl+1)</translation>
    </message>
    <message>
        <source>View as icons (Ctrl+2)</source>
        <translation>Simge olarak göster (Ctrl+2)</translation>
    </message>
    <message>
        <source>Side by side: two folders next to each other, to copy between them (%1)</source>
        <translation>Yan yana: aralarında kopyalamak için iki klasör yan yana (%1)</translation>
    </message>
    <message>
        <source>Just the photos and videos</source>
        <translation>Yalnızca fotoğraflar ve videolar</translation>
    </message>
    <message>
        <source>Side by side: a folder next to the phone, to drag photos into (%1)</source>
        <translation>Yan yana: fotoğrafları sürüklemek için telefonun yanında bir klasör (%1)</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 içinde ara</translation>
    </message>
    <message>
        <source>Search this folder; press Return to search the whole drive</source>
        <translation>Bu klasörde ara; tüm sürücüde aramak için Enter’a basın</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Aramayı temizle</translation>
    </message>
    <message>
        <source>Copy what&apos;s picked on one side into the folder open on the other. Dragging across copies too; hold Shift while dragging to move instead.</source>
        <translation>Bir tarafta seçileni diğer tarafta açık klasöre kopyalar. Karşıya sürüklemek de kopyalar; taşımak için sürüklerken Shift tuşunu basılı tutun.</translation>
    </message>
    <message>
        <source>Paste the copied files here (Ctrl+V)</source>
        <translation>Kopyalanan dosyaları buraya yapıştır (Ctrl+V)</translation>
    </message>
    <message>
        <source>Close side by side (%1)</source>
        <translation>Yan yana görünümü kapat (%1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”.</source>
        <translation>“%1” açılamadı.</translation>
    </message>
    <message>
        <source>Previous (←)</source>
        <translation>Önceki (←)</translation>
    </message>
    <message>
        <source>Next (→)</source>
        <translation>Sonraki (→)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Open in its app</source>
        <translation>Kendi uygulamasında aç</translation>
    </message>
    <message>
        <source>Close (Space or Esc)</source>
        <translation>Kapat (Boşluk veya Esc)</translation>
    </message>
    <message>
        <source>Model</source>
        <comment>A drive&apos;s model name</comment>
        <translation>Model</translation>
    </message>
    <message>
        <source>Asking the drive…</source>
        <translation>Sürücüye soruluyor…</translation>
    </message>
    <message>
        <source>Verified</source>
        <comment>SMART status of a drive</comment>
        <translation>Doğrulandı</translation>
    </message>
    <message>
        <source>Failing</source>
        <comment>SMART status of a drive</comment>
        <translation>Arızalı</translation>
    </message>
    <message>
        <source>the drive raised a critical warning</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>sürücünün kritik bir uyarı verdiğini</translation>
    </message>
    <message>
        <source>the system reports its self-check as failing</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>sistemin öz denetimini başarısız bildirdiğini</translation>
    </message>
    <message>
        <source>it&apos;s running hot (%1 °C)</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>ısınıyor (%1 °C)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>it has used up its rated life</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>öngörülen ömrünü tükettiğini</translation>
    </message>
    <message>
        <source>most of its rated life is used</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>öngörülen ömrünün çoğu kullanılmış</translation>
    </message>
    <message>
        <source>Life left</source>
        <translation>Kalan ömür</translation>
    </message>
    <message>
        <source>it&apos;s running out of spare blocks</source>
        <comment>Completes “The drive reports that …”</comment>
        <translation>yedek bloklarının tükenmekte olduğunu</translation>
    </message>
    <message>
        <source>Spare blocks</source>
        <translation>Yedek bloklar</translation>
    </message>
    <message>
        <source>it has recorded %1 data errors</source>
        <comment>Completes “The drive works, but …”</comment>
        <translation>%1 veri hatası kaydetmiş</translation>
    </message>
    <message>
        <source>Data errors</source>
        <translation>Veri hataları</translation>
    </message>
    <message>
        <source>Data written</source>
        <translation>Yazılan veri</translation>
    </message>
    <message>
        <source>Powered on</source>
        <translation>Açık kalma süresi</translation>
    </message>
    <message>
        <source>Unsafe shutdowns</source>
        <translation>Güvensiz kapanmalar</translation>
    </message>
    <message>
        <source>SMART status</source>
        <translation>SMART durumu</translation>
    </message>
    <message>
        <source>This drive needs attention</source>
        <translation>Bu sürücü ilgi gerektiriyor</translation>
    </message>
    <message>
        <source>The drive reports that %1. Copy everything you want to keep off it now.</source>
        <translation>Sürücü şunu bildiriyor: %1. Saklamak istediğiniz her şeyi hemen kopyalayın.</translation>
    </message>
    <message>
        <source>Working, worth keeping an eye on</source>
        <translation>Çalışıyor, göz kulak olmakta yarar var</translation>
    </message>
    <message>
        <source>The drive works, but %1. Keep a backup of anything important on it.</source>
        <translation>Sürücü çalışıyor, ancak %1. Üzerindeki önemli her şeyin yedeğini tutun.</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Sağlıklı</translation>
    </message>
    <message>
        <source>The drive&apos;s own health log shows no problems.</source>
        <translation>Sürücünün kendi sağlık kaydı hiçbir sorun göstermiyor.</translation>
    </message>
    <message>
        <source>This drive reports it&apos;s failing</source>
        <translation>Bu sürücü arızalandığını bildiriyor</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check says it&apos;s failing. Copy everything you want to keep off it now, then replace it.</source>
        <translation>Sürücünün kendi öz denetimi arızalandığını söylüyor. Saklamak istediğiniz her şeyi hemen kopyalayın, sonra sürücüyü değiştirin.</translation>
    </message>
    <message>
        <source>The drive&apos;s own self-check passes. It doesn&apos;t share more detail with your computer.</source>
        <translation>Sürücünün kendi öz denetimi başarılı. Bilgisayarınızla daha fazla ayrıntı paylaşmıyor.</translation>
    </message>
    <message>
        <source>Health data isn&apos;t available for this drive</source>
        <translation>Bu sürücü için sağlık verisi yok</translation>
    </message>
    <message>
        <source>Most USB drives and adapters don&apos;t pass health data on to your computer. That&apos;s normal and doesn&apos;t mean anything is wrong. A speed test shows whether the drive still performs as it should.</source>
        <translation>Çoğu USB sürücü ve adaptör, sağlık verilerini bilgisayarınıza iletmez. Bu normaldir ve bir sorun olduğu anlamına gelmez. Hız testi, sürücünün hâlâ olması gerektiği gibi çalışıp çalışmadığını gösterir.</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 saat</translation>
    </message>
    <message>
        <source>%1 hours (%2 days)</source>
        <translation>%1 saat (%2 gün)</translation>
    </message>
    <message>
        <source>%1 hours (%2 years)</source>
        <translation>%1 saat (%2 yıl)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>Joins the last item of a list to the others: “A, B and C”</comment>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>Choose what to show on this side</source>
        <translation>Bu tarafta ne gösterileceğini seç</translation>
    </message>
    <message>
        <source>Tarsel needs an administrator to turn on its background helper.</source>
        <translation>Tarsel&apos;in arka plan yardımcısını açmak için bir yönetici gerekiyor.</translation>
    </message>
    <message>
        <source>Restarting the helper (up to 2 minutes)…</source>
        <translation>Yardımcı yeniden başlatılıyor (en fazla 2 dakika)…</translation>
    </message>
    <message>
        <source>Restart your computer to finish updating Tarsel. The system starts using the new Tarsel File System after a restart.</source>
        <translation>Tarsel güncellemesini bitirmek için bilgisayarınızı yeniden başlatın. Sistem yeni Tarsel File System&apos;i yeniden başlatmadan sonra kullanmaya başlar.</translation>
    </message>
    <message>
        <source>Tarsel File System isn&apos;t installed yet. Choose Try Again and enter an administrator&apos;s password.</source>
        <translation>Tarsel File System henüz kurulu değil. “Yeniden dene”yi seçin ve bir yöneticinin parolasını girin.</translation>
    </message>
    <message>
        <source>Turned on</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Turn on Tarsel File System in Settings</source>
        <translation>Tarsel File System&apos;i Ayarlar&apos;da açın</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background</source>
        <translation>Tarsel&apos;in arka planda çalışmasına izin verin</translation>
    </message>
    <message>
        <source>Restart your computer to finish the update. The previous version&apos;s helper is still running.</source>
        <translation>Güncellemeyi bitirmek için bilgisayarınızı yeniden başlatın. Önceki sürümün yardımcısı hâlâ çalışıyor.</translation>
    </message>
    <message>
        <source>The helper is allowed but not responding.</source>
        <translation>Yardımcıya izin verildi ama yanıt vermiyor.</translation>
    </message>
    <message>
        <source>Connecting to helper…</source>
        <translation>Yardımcıya bağlanılıyor…</translation>
    </message>
    <message>
        <source>Waiting for an administrator&apos;s password…</source>
        <translation>Bir yöneticinin parolası bekleniyor…</translation>
    </message>
    <message>
        <source>Turning on the file system extension timed out.</source>
        <translation>Dosya sistemini açma işlemi zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Registering helper…</source>
        <translation>Yardımcı kaydediliyor…</translation>
    </message>
    <message>
        <source>Allow Tarsel to run in the background, then come back.</source>
        <translation>Tarsel&apos;in arka planda çalışmasına izin verin, sonra geri gelin.</translation>
    </message>
    <message>
        <source>Helper approval timed out.</source>
        <translation>Yardımcı onayı zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>The helper didn&apos;t respond.</source>
        <translation>Yardımcı yanıt vermedi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to DiskArbitration.</source>
        <translation>DiskArbitration&apos;a bağlanılamadı.</translation>
    </message>
    <message>
        <source>Tarsel File System is switched off.</source>
        <translation>Tarsel File System kapalı.</translation>
    </message>
    <message>
        <source>Wait for it to finish, then try again.</source>
        <translation>Bitmesini bekleyin, sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Tarsel wants to turn on Tarsel File System.</source>
        <translation>Tarsel, Tarsel File System&apos;i açmak istiyor.</translation>
    </message>
    <message>
        <source>Tarsel File System couldn&apos;t be turned on.</source>
        <translation>Tarsel File System açılamadı.</translation>
    </message>
    <message>
        <source>The system couldn&apos;t start the Tarsel File System.</source>
        <translation>Sistem Tarsel File System&apos;i başlatamadı.</translation>
    </message>
    <message>
        <source>Tarsel needs its background helper to enable write access on this computer.</source>
        <translation>Tarsel&apos;in bu bilgisayarda yazma erişimini açmak için arka plan yardımcısına ihtiyacı var.</translation>
    </message>
    <message>
        <source>Lets your computer read and write NTFS drives</source>
        <translation>Bilgisayarınızın NTFS sürücülerini okuyup yazmasını sağlar</translation>
    </message>
    <message>
        <source>Switches drives to Tarsel automatically</source>
        <translation>Sürücüleri otomatik olarak Tarsel&apos;e geçirir</translation>
    </message>
    <message>
        <source>Tarsel includes its own NTFS file system, built on FUSE. Nothing else gets installed. An administrator turns it on once.</source>
        <translation>Tarsel, FUSE üzerine kurulu kendi NTFS dosya sistemini içerir. Başka hiçbir şey kurulmaz. Bir yönetici onu bir kez açar.</translation>
    </message>
    <message>
        <source>On older systems, the system&apos;s own read-only driver sometimes opens NTFS drives first. Tarsel&apos;s helper hands them over to Tarsel automatically, so you never type a password. The system asks you to allow it once.</source>
        <translation>Eski sistemlerde bazen önce sistemin kendi salt okunur sürücüsü NTFS sürücülerini açar. Tarsel&apos;in yardımcısı onları otomatik olarak Tarsel&apos;e devreder, böylece hiç parola yazmazsınız. Sistem buna bir kez izin vermenizi ister.</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Status: this requirement is met</comment>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Denetlenmedi</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Kurulmadı</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Başlatılıyor…</translation>
    </message>
    <message>
        <source>Free space can&apos;t be read: this drive&apos;s folder is closed to you.</source>
        <translation>Boş alan okunamıyor: bu sürücünün klasörü size kapalı.</translation>
    </message>
</context>
</TS>
