// Backgrounds of the panels and of the small windows: the labels are part
// of the pictures, placed beside the figures that the game draws over them.
#include <algorithm>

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

// A label ending at `right`, or starting at `x`, within `room` pixels.
void label(QPainter& p, int right, int y, const QString& s, int h = 16, int room = 100) {
    text(p, QRect(right - room, y, room, h), s, kBlack, 12, Qt::AlignRight | Qt::AlignVCenter);
}

void labelLeft(QPainter& p, int x, int y, const QString& s, int h = 16, int room = 200) {
    text(p, QRect(x, y, room, h), s, kBlack, 12, Qt::AlignLeft | Qt::AlignVCenter);
}

// The mark after a figure of the date, up to the next figure's well.
void dateLabel(QPainter& p, int x, int y, const QString& s, int room = 20) {
    labelLeft(p, x, y, s, 16, room);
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
        p.setFont(uiFont(12));
        const int w = p.fontMetrics().horizontalAdvance(title) + 8;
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
    dateLabel(p, 58, Y(291), say("年", "Yr."));
    figureWell(p, 80, Y(291), 16, 16);
    dateLabel(p, 98, Y(291), say("月", "Mo."));
    figureWell(p, 122, Y(291), 142, 16);
    label(p, 342, Y(291), say("汚染度", "Pollution"));
    figureWell(p, 346, Y(293), 149, 12);

    // The nine figures, column by column.
    const QString names[3][3] = {
        {say("予算", "Budget"), say("物資", "Goods"), say("経済力", "Economy")},
        {say("人口", "Population"), say("兵力", "Troops"), say("武装度", "Armament")},
        {say("核物資", "Nuc. Material"), say("核兵器", "Nukes"), say("核技術", "Nuc. Tech.")}};
    const int xs[3] = {88, 208, 328};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            const int y = Y(315 + 24 * r);
            label(p, xs[c] - 6, y, names[c][r], 16, xs[c] - 6 - (c ? xs[c - 1] + 36 : 10));
            figureWell(p, xs[c], y, 32, 16);
        }
    label(p, 474, Y(315), say("鉱石産出", "Ore Output"));
    figureWell(p, 480, Y(315), 16, 16);
    label(p, 474, Y(339), say("ウラン産出", "Uranium Output"));
    figureWell(p, 480, Y(339), 16, 16);
    label(p, 442, Y(363), say("原潜", "Submarines"));
    figureWell(p, 448, Y(363), 48, 16);

    // Market prices and costs.
    groupBox(p, QRect(512, Y(298), 118, 88), say("相場・コスト", "Prices & Costs"));
    const QString prices[4] = {say("物資", "Goods"), say("核物資", "Nuc. Mat."),
                               say("兵士", "Soldier"), say("核兵器", "Nuke")};
    for (int i = 0; i < 4; ++i) {
        const int y = Y(310 + 18 * i);
        label(p, 576, y, prices[i], 14, 576 - 516);
        figureWell(p, 581, y, 31, 14);
    }
    return img;
}

QImage battlePanel() {
    QImage img = panelBase();
    QPainter p(&img);
    toolbarRecess(p, 531, 625);

    figureWell(p, 24, Y(256), 32, 16);
    dateLabel(p, 58, Y(256), say("年", "Yr."));
    figureWell(p, 80, Y(256), 16, 16);
    dateLabel(p, 98, Y(256), say("月", "Mo."));
    figureWell(p, 120, Y(256), 16, 16);
    dateLabel(p, 138, Y(256), say("日", "Day"), 162 - 2 - 138);
    figureWell(p, 162, Y(256), 142, 16);
    label(p, 382, Y(256), say("汚染度", "Pollution"));
    figureWell(p, 386, Y(258), 125, 12);

    // The battle picture (226,289) 188 x 91, in a double frame.
    bevel(p, QRect(220, Y(283), 200, 103), false);
    bevel(p, QRect(224, Y(287), 192, 95), true);

    // Each side's frame: its heading cut into the top line, clear of the window switches'
    // recess above the defender (it ends at screen x 528, y 281) and of the names the game
    // writes from y 288. Both frames are as wide as the wider heading needs and end where they
    // always did: the attacker's before the picture, the defender's at the panel's edge.
    const struct Side {
        int x, digitX, lossX;
        QString title;
        QColor colour;
    } sides[2] = {{72, 152, 144, say("攻撃側", "Attacker"), QColor(204, 0, 0)},
                  {487, 568, 560, say("守備側", "Defender"), kNavy}};
    constexpr int frameTop = 283, recessLeft = 528, attackerRight = 204, defenderRight = 619;
    p.setFont(uiFont(12));
    int titleRoom = 0;
    for (const Side& s : sides)
        titleRoom = std::max(titleRoom, p.fontMetrics().horizontalAdvance(s.title) + 8);
    const int frameWidth = std::max(140, defenderRight - (recessLeft - 3 - titleRoom - 8));
    for (const Side& s : sides) {
        const int left = (s.x < 320 ? attackerRight : defenderRight) - frameWidth;
        groupBox(p, QRect(left, Y(frameTop), frameWidth, Y(386) - Y(frameTop)), QString());
        p.setFont(uiFont(12));
        const int w = p.fontMetrics().horizontalAdvance(s.title) + 8;
        p.fillRect(left + 8, Y(frameTop) - 8, w, 12, kPanel);
        text(p, QRect(left + 12, Y(frameTop) - 9, w - 4, 14), s.title, s.colour, 12,
             Qt::AlignLeft | Qt::AlignVCenter);
        const QString rows[3] = {say("兵力", "Troops"), say("武装度", "Armament"),
                                 say("損失率", "Loss Rate")};
        for (int r = 0; r < 3; ++r) {
            const int y = Y(315 + 24 * r);
            labelLeft(p, s.x + 4, y, rows[r], 16, (r < 2 ? s.digitX : s.lossX) - 4 - (s.x + 4));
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
    groupBox(p, QRect(40, Y(286), 222, 98), say("世界情勢", "World Situation"));
    paperWell(p, QRect(48, Y(300), 206, 72));

    // The city under consideration: square, name, rating, picture and text.
    groupBox(p, QRect(292, Y(257), 320, 127), say("独立候補", "Candidate City"));
    figureWell(p, 308, Y(267), 142, 16);
    // As far from its well as the status panel's labels are from theirs.
    label(p, 532, Y(267), say("評価", "Difficulty"), 16, 532 - 454);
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
    dateLabel(p, 99, 16, say("年", "Yr."), 120 - 2 - 99);
    figureWell(p, 120, 16, 16, 16);
    dateLabel(p, 139, 16, say("月", "Mo."), 176 - 4 - 139);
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
    // Legend: goods are drawn in blue, nuclear material in red; it ends at
    // the plot's right edge at the latest.
    const QString goods = say("物資", "Goods"), nuclear = say("核物資", "Nuc. Mat.");
    p.setFont(uiFont(11));
    const int goodsWidth = p.fontMetrics().horizontalAdvance(goods);
    const int nuclearWidth = p.fontMetrics().horizontalAdvance(nuclear);
    const int x = std::min(128, plot.right() - (9 + goodsWidth + 9 + 9 + nuclearWidth));
    const int red = x + 9 + goodsWidth + 9;
    p.fillRect(x, 3, 7, 7, QColor(0, 0, 255));
    text(p, QRect(x + 9, 0, goodsWidth, 13), goods, kBlack, 11, Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(red, 3, 7, 7, QColor(255, 0, 0));
    text(p, QRect(red + 9, 0, nuclearWidth, 13), nuclear, kBlack, 11,
         Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(kBlack);
    p.drawLine(plot.left(), 0, plot.left(), 148);
    p.drawLine(plot.left(), 148, plot.right(), 148);
    return img;
}

}  // namespace bitmaps
