// SPDX-FileCopyrightText: 2026 Torvi maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformTranslations.h"
#include "StartupGuard.h"
#include "SystemColors.h"
#include "TApplication.h"
#include "UnitMain.h"

#include "form/MainFormTable.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include <exception>
#include <memory>

namespace {

// The sizes a title bar and a taskbar show; larger ones come from the installed icon theme.
QIcon embeddedIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        // Read as PNG without asking every image-format plugin first, which would load them all.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    initializeUnitMain();

    installStartupGuard();

    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torvi4islem"));
    QApplication::setApplicationVersion(QStringLiteral(TORVI_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("torvi4islem"));
    const std::unique_ptr<QTranslator> platformTexts = loadPlatformTranslations(QLocale::system());
    if (platformTexts) {
        QCoreApplication::installTranslator(platformTexts.get());
    }
    useClassicLook();
    QApplication::setWindowIcon(embeddedIcon());
    qInstallMessageHandler(nullptr);

    try {
        TApplication Application;
        Application.Initialize();
        Application.MainFormOnTaskBar = true;
        Application.Title = QString::fromUtf16(form::applicationTitle.data(),
                                               qsizetype(form::applicationTitle.size()));
        Application.CreateForm(MForm);
        return Application.Run();
    } catch (const std::exception &e) {
        reportStartupError(e.what());
        return 1;
    }
}
