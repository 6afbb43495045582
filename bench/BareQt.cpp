#include <QApplication>

// Only links Qt Widgets and starts.
int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    return QApplication::activeWindow() ? 1 : 0;
}
