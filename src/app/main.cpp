#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Screen.h"

int main(int argc, char *argv[])
{
    Toolkit::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("tumbelo"));

    auto *first = new Toolkit::Screen({QStringLiteral("frmIntro"), QStringLiteral("Tumbelo"),
                                       QSize(6210, 5325), QColor(224, 224, 224),
                                       Toolkit::WindowKind::Fixed});
    first->place<Toolkit::Label>(QStringLiteral("Label1"), {240, 240, 5000, 800},
                                 Toolkit::Style()
                                         .setText(QStringLiteral("Tumbelo"))
                                         .setFont(Toolkit::arial(32.25, true))
                                         .colour(255, 0, 0));
    first->Show();
    return app.exec();
}
