// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemColors.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QStyleFactory>
#include <QTimer>

#include <initializer_list>
#include <utility> // std::exchange, std::pair

QColor toQColor(std::uint32_t rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

QColor colourOf(form::Colour colour)
{
    return toQColor(form::classicRgb(colour));
}

namespace {

using form::SystemColour;

// WCAG's enhanced contrast for text (1.4.6): what a high-contrast palette gives every pair.
constexpr double highContrast = 7.0;

// System colours of the palette that no control of the form names: selections and disabled text.
const QColor highlight(0x00, 0x78, 0xD7);
const QColor highlightText(0xFF, 0xFF, 0xFF);
const QColor grayText(0x6D, 0x6D, 0x6D);

std::uint32_t rgbOf(const QColor &colour)
{
    return colour.rgb() & 0xFFFFFFu;
}

QPalette classicPalette()
{
    const QColor face = colourOf(form::Colour::btnFace);
    const QColor text = colourOf(form::Colour::windowText);
    const QColor window = colourOf(form::Colour::window);
    QPalette palette(text, face, face.lighter(150), face.darker(160), face.darker(120), text,
                     window, window, face);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightText);
    palette.setColor(QPalette::ToolTipBase, colourOf(form::Colour::infoBk));
    palette.setColor(QPalette::ToolTipText, text);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, grayText);
    }
    return palette;
}

// The palette of a theme's system colours. The "Windows" style draws every bevel from the light
// and dark roles; here they all take the face's edge colour, so that the edges of buttons, boxes
// and group frames read as well as a text does.
QPalette themedPalette(const form::FormColours &colours)
{
    const form::ColourPair face = colours.pair(form::Colour::btnFace, form::Colour::windowText);
    const form::ColourPair box = colours.pair(form::Colour::window, form::Colour::windowText);
    const form::ColourPair tip = colours.pair(form::Colour::infoBk, form::Colour::windowText);
    const form::SystemScheme &scheme = colours.scheme();
    QPalette palette;
    palette.setColor(QPalette::Window, toQColor(face.background));
    palette.setColor(QPalette::WindowText, toQColor(face.text));
    palette.setColor(QPalette::Button, toQColor(face.background));
    palette.setColor(QPalette::ButtonText, toQColor(face.text));
    palette.setColor(QPalette::Base, toQColor(box.background));
    palette.setColor(QPalette::Text, toQColor(box.text));
    palette.setColor(QPalette::ToolTipBase, toQColor(tip.background));
    palette.setColor(QPalette::ToolTipText, toQColor(tip.text));
    palette.setColor(QPalette::Highlight, toQColor(scheme[SystemColour::highlight]));
    palette.setColor(QPalette::HighlightedText, toQColor(scheme[SystemColour::highlightText]));
    const QColor edge = toQColor(colours.edge(form::Colour::btnFace));
    for (QPalette::ColorRole role :
         {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid, QPalette::Shadow}) {
        palette.setColor(role, edge);
    }
    // A theme's disabled text where it reads, else the text itself.
    const std::uint32_t gray = scheme[SystemColour::grayText];
    const bool grayReads = form::contrastRatio(gray, face.background) >= form::textContrast &&
                           form::contrastRatio(gray, box.background) >= form::textContrast;
    for (const auto &[role, text] :
         {std::pair{QPalette::WindowText, face.text}, std::pair{QPalette::ButtonText, face.text},
          std::pair{QPalette::Text, box.text}}) {
        palette.setColor(QPalette::Disabled, role, toQColor(grayReads ? gray : text));
    }
    return palette;
}

// GNOME's high contrast is black on white; its selections are black too.
QPalette gnomeHighContrastPalette()
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    QPalette palette(black, white, white, white, white, black, white, white, white);
    palette.setColor(QPalette::ButtonText, black);
    palette.setColor(QPalette::Highlight, black);
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::ToolTipBase, white);
    palette.setColor(QPalette::ToolTipText, black);
    palette.setColor(QPalette::Link, black);
    palette.setColor(QPalette::Disabled, QPalette::Text, black);
    return palette;
}

} // namespace

bool isHighContrastPalette(const QPalette &palette)
{
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Window, QPalette::WindowText},
        {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText},
        {QPalette::Highlight, QPalette::HighlightedText},
    };
    for (const auto &[background, text] : pairs) {
        if (form::contrastRatio(rgbOf(palette.color(QPalette::Active, background)),
                                rgbOf(palette.color(QPalette::Active, text))) < highContrast) {
            return false;
        }
    }
    return true;
}

form::SystemScheme schemeOf(const QPalette &palette)
{
    form::SystemScheme scheme = form::classicScheme();
    scheme.highContrast = true;
    const auto take = [&](std::initializer_list<SystemColour> colours, QPalette::ColorRole role,
                          QPalette::ColorGroup group = QPalette::Active) {
        for (SystemColour colour : colours) {
            scheme.set(colour, rgbOf(palette.color(group, role)));
        }
    };
    take({SystemColour::btnFace}, QPalette::Button);
    take({SystemColour::btnText}, QPalette::ButtonText);
    take({SystemColour::window}, QPalette::Base);
    take({SystemColour::windowText}, QPalette::Text);
    take({SystemColour::menu, SystemColour::menuBar, SystemColour::background,
          SystemColour::appWorkspace, SystemColour::inactiveCaption,
          SystemColour::gradientInactiveCaption, SystemColour::scrollBar},
         QPalette::Window);
    take({SystemColour::menuText, SystemColour::inactiveCaptionText, SystemColour::windowFrame,
          SystemColour::activeBorder, SystemColour::inactiveBorder},
         QPalette::WindowText);
    // The active caption is marked as a selection is: a theme's strongest pair.
    take({SystemColour::activeCaption, SystemColour::gradientActiveCaption, SystemColour::highlight,
          SystemColour::menuHighlight},
         QPalette::Highlight);
    take({SystemColour::captionText, SystemColour::highlightText}, QPalette::HighlightedText);
    take({SystemColour::infoBk}, QPalette::ToolTipBase);
    take({SystemColour::infoText}, QPalette::ToolTipText);
    take({SystemColour::hotLight}, QPalette::Link);
    take({SystemColour::grayText}, QPalette::Text, QPalette::Disabled);
    take({SystemColour::btnShadow}, QPalette::Shadow);
    take({SystemColour::darkShadow3d}, QPalette::Dark);
    take({SystemColour::btnHighlight}, QPalette::Light);
    take({SystemColour::light3d}, QPalette::Midlight);
    return scheme;
}

DesktopColours::DesktopColours()
    : gnome_(new GnomeHighContrast(this)), colours_(form::classicScheme())
{
    QCoreApplication::instance()->installEventFilter(this);
    connect(gnome_, &GnomeHighContrast::changed, this, [this] { scheduleFollow(true); });
}

DesktopColours &DesktopColours::instance()
{
    // One for each application object, which owns it.
    static QPointer<DesktopColours> current;
    if (current.isNull()) {
        current = new DesktopColours;
        current->setParent(QCoreApplication::instance());
    }
    return *current;
}

void DesktopColours::follow()
{
    // The application palette set aside for a moment, so that the desktop's shows through.
    applying_ = true;
    QApplication::setPalette(QPalette());
    const QPalette desktop = QApplication::palette();
    applying_ = false;
    apply(desktop);
}

void DesktopColours::apply(const QPalette &desktop)
{
    // GNOME's setting stands in where the desktop's palette says nothing of high contrast.
    const bool fromGnome = !isHighContrastPalette(desktop) && gnome_->isOn();
    const QPalette source = fromGnome ? gnomeHighContrastPalette() : desktop;
    colours_ =
        form::FormColours(isHighContrastPalette(source) ? schemeOf(source) : form::classicScheme());
    applied_ = colours_.themed() ? themedPalette(colours_) : classicPalette();
    applying_ = true;
    QApplication::setPalette(applied_);
    // As resolved against the desktop's, so that it compares equal to what the application has.
    applied_ = QApplication::palette();
    applying_ = false;
    emit changed();
}

bool DesktopColours::eventFilter(QObject *watched, QEvent *event)
{
    if (applying_) {
        return false;
    }
    if (event->type() == QEvent::ThemeChange) {
        scheduleFollow(true);
    } else if (event->type() == QEvent::ApplicationPaletteChange &&
               watched == QCoreApplication::instance()) {
        scheduleFollow(false);
    }
    return false;
}

void DesktopColours::scheduleFollow(bool themeChanged)
{
    // Every window hears of a theme's change: the colours are read once, when the loop is next
    // free, and not from inside another's palette change.
    themeChanged_ = themeChanged_ || themeChanged;
    if (pending_) {
        return;
    }
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        if (std::exchange(themeChanged_, false)) {
            follow();
        } else if (!(QApplication::palette() == applied_)) {
            // Someone else set the application palette, as a desktop's integration does.
            apply(QApplication::palette());
        }
    });
}

void useClassicLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    DesktopColours::instance().follow();
}
