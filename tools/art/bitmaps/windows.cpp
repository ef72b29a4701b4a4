// Backgrounds of the panels and of the small windows: the labels are part
// of the pictures, placed beside the figures that the game draws over them.
#include "bitmaps.h"
#include "draw.h"

namespace bitmaps {

namespace {

const QColor kPaper(255, 251, 240);

// A sunken well around a figure of `digits` 8 x 16 glyphs at (x, y).
void figureWell(QPainter& p, int x, int y, int w, int h) {
    bevel(p, QRect(x - 2, y - 2, w + 4, h + 4), true);
}

// A sunken box of paper, on which the game writes its texts.
void paperWell(QPainter& p, const QRect& inner) {
    p.fillRect(inner, kPaper);
    bevel(p, inner.adjusted(-2, -2, 2, 2), true);
}

void label(QPainter& p, int right, int y, const QString& s, int h = 16) {
    text(p, QRect(right - 100, y, 100, h), s, kBlack, 12, Qt::AlignRight | Qt::AlignVCenter);
}

void labelLeft(QPainter& p, int x, int y, const QString& s, int h = 16) {
    text(p, QRect(x, y, 200, h), s, kBlack, 12, Qt::AlignLeft | Qt::AlignVCenter);
}

void heading(QPainter& p, int x, int y, const QString& s, const QColor& c = kNavy) {
    text(p, QRect(x, y, 200, 14), s, c, 12, Qt::AlignLeft | Qt::AlignVCenter);
}

// A group box: an etched frame with a heading cut into its top line.
void groupBox(QPainter& p, const QRect& r, const QString& title) {
    p.setPen(kShadow);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -2, -2));
    p.setPen(kWhite);
    p.drawRect(r.adjusted(1, 1, -1, -1));
    if (!title.isEmpty()) {
        const int w = 12 * int(title.size()) + 8;
        p.fillRect(r.left() + 8, r.top() - 6, w, 13, kPanel);
        heading(p, r.left() + 12, r.top() - 7, title);
    }
}

// What every lower panel shares: a raised rim, the message box, and the
// recess in which the action button sits.
QImage panelBase() {
    QImage img = canvas(640, 202);
    QPainter p(&img);
    bevel(p, QRect(0, 0, 640, 202), false);
    // Message box (16,396) 489 x 30 on screen.
    bevel(p, QRect(12, 152, 497, 38), true);
    // Recess of the action button (518,396) 108 x 32.
    bevel(p, QRect(514, 152, 116, 40), true);
    return img;
}

// Screen y to panel y.
constexpr int Y(int screenY) {
    return screenY - 240;
}

void toolbarRecess(QPainter& p, int x0, int x1) {
    bevel(p, QRect(x0 - 3, Y(255) - 3, x1 - x0 + 6, 30), true);
}

}  // namespace

QImage playPanel() {
    QImage img = panelBase();
    QPainter p(&img);
    toolbarRecess(p, 15, 307);
    toolbarRecess(p, 391, 516);
    toolbarRecess(p, 531, 625);
    // Separator under the buttons.
    p.setPen(kShadow);
    p.drawLine(8, Y(286), 631, Y(286));
    p.setPen(kWhite);
    p.drawLine(8, Y(287), 631, Y(287));

    // Date, owner, name and pollution.
    figureWell(p, 24, Y(291), 32, 16);
    labelLeft(p, 58, Y(291), QStringLiteral("年"));
    figureWell(p, 80, Y(291), 16, 16);
    labelLeft(p, 98, Y(291), QStringLiteral("月"));
    figureWell(p, 122, Y(291), 142, 16);
    label(p, 342, Y(291), QStringLiteral("汚染度"));
    figureWell(p, 346, Y(293), 149, 12);

    // The nine figures, column by column.
    const char* names[3][3] = {
        {"予算", "物資", "経済力"}, {"人口", "兵力", "武装度"}, {"核物資", "核兵器", "核技術"}};
    const int xs[3] = {88, 208, 328};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            const int y = Y(315 + 24 * r);
            label(p, xs[c] - 6, y, QString::fromUtf8(names[c][r]));
            figureWell(p, xs[c], y, 32, 16);
        }
    label(p, 474, Y(315), QStringLiteral("鉱石産出"));
    figureWell(p, 480, Y(315), 16, 16);
    label(p, 474, Y(339), QStringLiteral("ウラン産出"));
    figureWell(p, 480, Y(339), 16, 16);
    label(p, 442, Y(363), QStringLiteral("原潜"));
    figureWell(p, 448, Y(363), 48, 16);

    // Market prices and costs.
    groupBox(p, QRect(512, Y(298), 118, 88), QStringLiteral("相場・コスト"));
    const char* prices[4] = {"物資", "核物資", "兵士", "核兵器"};
    for (int i = 0; i < 4; ++i) {
        const int y = Y(310 + 18 * i);
        label(p, 576, y, QString::fromUtf8(prices[i]), 14);
        figureWell(p, 581, y, 31, 14);
    }
    return img;
}

QImage battlePanel() {
    QImage img = panelBase();
    QPainter p(&img);
    toolbarRecess(p, 531, 625);

    figureWell(p, 24, Y(256), 32, 16);
    labelLeft(p, 58, Y(256), QStringLiteral("年"));
    figureWell(p, 80, Y(256), 16, 16);
    labelLeft(p, 98, Y(256), QStringLiteral("月"));
    figureWell(p, 120, Y(256), 16, 16);
    labelLeft(p, 138, Y(256), QStringLiteral("日"));
    figureWell(p, 162, Y(256), 142, 16);
    label(p, 382, Y(256), QStringLiteral("汚染度"));
    figureWell(p, 386, Y(258), 125, 12);

    // The battle picture (226,289) 188 x 91, in a double frame.
    bevel(p, QRect(220, Y(283), 200, 103), false);
    bevel(p, QRect(224, Y(287), 192, 95), true);

    const struct Side {
        int x, digitX, lossX;
        const char* title;
        QColor colour;
    } sides[2] = {{72, 152, 144, "攻撃側", QColor(204, 0, 0)}, {487, 568, 560, "守備側", kNavy}};
    for (const Side& s : sides) {
        groupBox(p, QRect(s.x - 8, Y(280), 140, 106), QString());
        p.fillRect(s.x - 2, Y(274), 12 * 3 + 8, 13, kPanel);
        text(p, QRect(s.x + 2, Y(273), 60, 14), QString::fromUtf8(s.title), s.colour, 12,
             Qt::AlignLeft | Qt::AlignVCenter);
        const char* rows[3] = {"兵力", "武装度", "損失率"};
        for (int r = 0; r < 3; ++r) {
            const int y = Y(315 + 24 * r);
            labelLeft(p, s.x + 4, y, QString::fromUtf8(rows[r]));
            if (r < 2)
                figureWell(p, s.digitX, y, 32, 16);
            else {
                figureWell(p, s.lossX, y, 24, 16);
                labelLeft(p, s.lossX + 27, y, QStringLiteral("%"));
            }
        }
    }
    return img;
}

QImage openingPanel() {
    QImage img = panelBase();
    QPainter p(&img);
    // The world situation, string 320, in (52,304) 198 x 64.
    groupBox(p, QRect(40, Y(286), 222, 98), QStringLiteral("世界情勢"));
    paperWell(p, QRect(48, Y(300), 206, 72));

    // The city under consideration: square, name, rating, picture and text.
    groupBox(p, QRect(292, Y(257), 320, 127), QStringLiteral("独立候補"));
    figureWell(p, 308, Y(267), 142, 16);
    label(p, 534, Y(267), QStringLiteral("評価"));
    figureWell(p, 538, Y(267), 48, 16);
    paperWell(p, QRect(304, Y(300), 70, 70));
    paperWell(p, QRect(388, Y(300), 206, 72));
    return img;
}

QImage dateWindow() {
    QImage img = canvas(176, 48);
    QPainter p(&img);
    bevel(p, QRect(0, 0, 176, 48), false);
    bevel(p, QRect(6, 6, 36, 36), true);
    figureWell(p, 64, 16, 32, 16);
    labelLeft(p, 99, 16, QStringLiteral("年"));
    figureWell(p, 120, 16, 16, 16);
    labelLeft(p, 139, 16, QStringLiteral("月"));
    return img;
}

QImage reportWindow() {
    QImage img = canvas(320, 112);
    QPainter p(&img);
    bevel(p, QRect(0, 0, 320, 112), false);
    bevel(p, QRect(6, 6, 100, 100), true);
    paperWell(p, QRect(114, 14, 198, 86));
    // Faint rules under the lines of the report (16 pixels apart from y 26).
    for (int y = 40; y <= 88; y += 16) p.fillRect(118, y, 190, 1, QColor(204, 204, 255));
    return img;
}

QImage marketChart() {
    QImage img = canvas(232, 165);
    QPainter p(&img);
    // Plot area from the price 0 line up to 5.0, one price unit 3 pixels.
    const QRect plot(28, 0, 202, 149);
    p.fillRect(plot, kWhite);
    for (int v = 5; v <= 45; v += 5) {
        const int y = 151 - 3 * v;
        p.fillRect(plot.left(), y, plot.width(), 1,
                   v % 10 ? QColor(204, 204, 255) : QColor(238, 238, 238));
    }
    for (int v = 5; v <= 45; v += 10) {
        const int y = 151 - 3 * v;
        text(p, QRect(0, y - 6, 25, 12), QString::number(v / 10.0, 'f', 1), kBlack, 11,
             Qt::AlignRight | Qt::AlignVCenter);
        p.fillRect(25, y, 3, 1, kBlack);
    }
    // Legend: goods are drawn in blue, nuclear material in red.
    p.fillRect(128, 3, 7, 7, QColor(0, 0, 255));
    text(p, QRect(137, 0, 40, 13), QStringLiteral("物資"), kBlack, 11,
         Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(168, 3, 7, 7, QColor(255, 0, 0));
    text(p, QRect(177, 0, 50, 13), QStringLiteral("核物資"), kBlack, 11,
         Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(kBlack);
    p.drawLine(plot.left(), 0, plot.left(), 148);
    p.drawLine(plot.left(), 148, plot.right(), 148);
    return img;
}

}  // namespace bitmaps
