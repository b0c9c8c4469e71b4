#pragma once
// What a platform must implement, in one place. The core includes no toolkit
// header; it reaches the window system and the file system only through:
//
//   Oppervlak (Oppervlak.h)      a drawing surface: the hooks doeCls, doeLijn,
//                                doeRechthoek, doeCirkel, doeVerplaats, and
//                                optionally doeSchaal, doeToon; it delivers
//                                mouse and Paint events with meld...
//   Hoofdvenster (Venster.h)     the main window: two surfaces (Doek, meng),
//                                toolbar and menu bar (Bediening.h, built from
//                                Indeling.h), sizes in twips, Refresh, MsgBox,
//                                ShowOpen/ShowSave, decimal separator, title,
//                                close; it reports Load, Resize, menu and
//                                toolbar clicks, close requests and the end
//                                of the desktop session
//   Instellingenvenster          the settings dialog: two text boxes, modal
//                                and modeless showing, the colour dialog; it
//                                reports Load, button clicks, KeyPress and
//                                Validate
//   Beeldvlakken (Beeldvlak.h)   picture surfaces: the canvas at the window's
//                                designed size, never shown, whose picture
//                                becomes a PNG (optional: a command without
//                                a window draws into one)
//   Bestandssysteem              the file system: directories for settings
//   (Bestandssysteem.h)          and history, existence, creating, deleting,
//                                whole-file read and atomic replace, and the
//                                settings file of 4-byte records
//
// The headless platform (headless/) implements all of it for tests; the Qt
// platform (qt/) for the program; posix/ holds the real file system.
#include "platform/Bediening.h"
#include "platform/Beeldvlak.h"
#include "platform/Bestandssysteem.h"
#include "platform/Indeling.h"
#include "platform/Kleur.h"
#include "platform/Oppervlak.h"
#include "platform/Venster.h"
