// Marks a text of Qt-free code (the helper, the drive tools' runners) that the app translates in
// the "Tarsel" context where it shows it; the string tables find it by this name.
#pragma once

#define TARSEL_TRANSLATE_NOOP(context, text) text
