#pragma once
// Draws the key drill's keyboard, hands and key pictures with QPainter from the model's
// rectangles and labels, so that they are sharp at any device pixel ratio and a key added
// to the model gets its pictures without a bitmap of its own.
#include "keyboard/model/key_drill.h"

#include <QRect>

class QPainter;

namespace qs {

// A key's place on the page, in logical pixels.
QRect keyRect(const KeyInfo& key);
QRect fingerMarkRect(const FingerInfo& finger);

// Every key of the drawing, unlit.
void paintKeyboard(QPainter& p);
// The two hands (the "Hands" picture, rendered from SVG over the whole page). Reads the
// picture at each call: the page keeps what it painted.
void paintHands(QPainter& p);
// The picture a key's image shows: the look drawn over the whole of its rectangle
// (nothing for Hidden). A lit Shift key is its Target look.
void paintKeyPicture(QPainter& p, const KeyInfo& key, KeyLook look);
// The mark over the fingertip of the finger to use.
void paintFingerMark(QPainter& p, const FingerInfo& finger);

} // namespace qs
