import QtQuick
import Tarsel.Design

// The large title at the top of a settings page.
PageTitle {
    font: Theme.systemFont(26, Font.Bold)
    tracking: -0.4
    Accessible.role: Accessible.Heading
}
