// Keeps the library non-empty until its first unit arrives; delete when adding one.
namespace Platform {
void platformSystemPlaceholder() {}
} // namespace Platform
