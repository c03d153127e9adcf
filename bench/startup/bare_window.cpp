// The yardstick for the program's first window: a plain Qt window with four labels, as small as
// a Qt Widgets program that shows anything can be. startup.py starts it beside the program and
// times both from the fork to the window mapped.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(415, 355);
    const char *texts[] = {"Tum", "belo", "Versie 1.0", "Met dank aan"};
    int top = 20;
    for (const char *text : texts) {
        auto *label = new QLabel(QString::fromLatin1(text), &window);
        label->move(20, top);
        top += 60;
    }
    window.show();
    return app.exec();
}
