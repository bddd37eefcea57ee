// TPointeurOrdi: the computer's pointer over the main window: its glides, and its own arrow.
#pragma once

#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// Moves the real pointer where the desktop lets it; on a desktop that refused it once, draws an
// arrow of its own over the window from then on. Points are window coordinates: from the outer
// corner of a frame of 3 pixels with a 23-pixel caption (Disposition.h).
class TPointeurOrdi {
  public:
    // joue: whether the computer still plays; its glide stops when it no longer does.
    TPointeurOrdi(QWidget &fenetre, std::function<bool()> joue);

    // Glides from where the pointer stands to (X, Y) at the clock's pace, 500 pixels in 0.6 s.
    // At each frame of the screen, once the pointer has moved, aChaqueTrame runs (the window
    // watches for a take-over there) and pending messages are handled. The glide stops early
    // when the computer no longer plays or the program closes.
    void Glisse(std::int32_t X, std::int32_t Y, const std::function<void()> &aChaqueTrame);
    // The computer's own arrow, while it shows one: where its tip is.
    std::optional<QPoint> Position() const { return position_; }
    void Cache();

  private:
    // Puts the pointer at the last of these points, the passes of a glide made at once; when
    // `verifier`, reads it back to learn whether the desktop moved it.
    void Pose(const std::vector<QPoint> &fenetre, bool verifier);
    QWidget &fenetre_;
    std::function<bool()> joue_;
    std::optional<QPoint> position_;
    QWidget *fleche_ = nullptr;
};
