// Captions of several lines. A wrapped caption is laid out just as high as its lines, and
// the accent of a capital (Á, É, Ü …) rises above the font's ascent: without room over its
// first line, the label cuts it at its top edge.
#pragma once

class QFont;
class QLabel;

// Pixels by which an upper-case accented letter of the font rises above its ascent.
int DepassementAccents(const QFont& police);

// Wraps the caption and keeps over its first line the room such an accent needs in the
// label's font (at least its top margin), now and whenever that font changes.
void EtiquetteSurPlusieursLignes(QLabel* etiquette);
