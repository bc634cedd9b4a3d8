// The app's compiled string tables live in this library's resources (":/i18n/tarsel_<code>.qm").
namespace Tarsel {
int translationsLinked = 0;
} // namespace Tarsel
