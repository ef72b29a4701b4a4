/*
 * Runs the profile, starter and dialog suites under one QApplication and exits 1 if any suite
 * reports failures.
 */
#include <QApplication>

int runProfileTests(int argc, char** argv);
int runStarterTests(int argc, char** argv);
int runDialogTests(int argc, char** argv);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    failures += runProfileTests(argc, argv);
    failures += runStarterTests(argc, argv);
    failures += runDialogTests(argc, argv);
    return failures == 0 ? 0 : 1;
}
