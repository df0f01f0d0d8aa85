#pragma once
// The drawings behind pictures.hpp. Each draws in its own design coordinates (the size given
// beside it in pictures.cpp); the caller has already scaled and turned on antialiasing.

class QPainter;

namespace qav94::desktop::drawings {

// Toolbar glyphs, 24 x 24.
void exit(QPainter& painter);
void level(QPainter& painter);
void variables(QPainter& painter);
void products(QPainter& painter);
void criteria(QPainter& painter);
void ordering(QPainter& painter);
void summary(QPainter& painter);
void result(QPainter& painter);
void clear(QPainter& painter);
void sysinfo(QPainter& painter);
void help(QPainter& painter);

// Button glyphs, 24 x 24.
void arrowRight(QPainter& painter);
void arrowLeft(QPainter& painter);
void arrowDown(QPainter& painter);
void chart(QPainter& painter);
void print(QPainter& painter);
void save(QPainter& painter);
void ok(QPainter& painter);
void cancel(QPainter& painter);

// Scenes at their design sizes.
void logo(QPainter& painter);         // 265 x 246
void strip(QPainter& painter);        // 601 x 14
void sysinfoLogo(QPainter& painter);  // 48 x 48
void placeholder(QPainter& painter);  // 24 x 24

}  // namespace qav94::desktop::drawings
