// One axis of the view onto the play field. Play-field pixels count from the outer edge of a
// border of 10 empty cells of 32 pixels around the stage, so the stage's first cell begins at
// pixel 320 on both axes; the field is (cells + 20) x 32 pixels long.
#pragma once

class cScrollAxis {
public:
    cScrollAxis();

    // Into m_nMin..m_nMax - view size (m_nMin when the range is shorter than the view).
    void Clamp();
    void StepAuto();
    // m_nMin and m_nMax from the stage's scroll limits (cells from the stage's first cell).
    void SetRange(int nFirst, int nSecond, int bFirstOn, int bSecondOn);
    // The automatic scroll: value in tenths of a pixel per frame, spread over nSteps steps.
    void SetAutoScroll(int bOn, int nValue, int nSteps);

    // Stage range: the stage without its border.
    int StageStart() const { return m_nBase; }
    int StageEnd() const { return m_nExtent; }
    // The whole field with its borders.
    int FieldSize() const { return m_nCells * 32; }
    // The automatic scroll that moves objects in this step: its speed when on and not held.
    double ScrollVelocity() const { return m_bAutoScroll && !m_bAtLimit ? m_dAutoStep : 0.0; }

    double m_dPos;      // view's left (top) edge
    int m_bAtLimit;     // the scroll is held at a limit
    int m_nAxis;        // 0 horizontal, 1 vertical
    int m_nViewSize;    // 640 or 480
    int m_nMin;         // scroll range
    int m_nMax;
    int m_nBase;        // 320: the stage's first pixel
    int m_nExtent;      // the stage's end: (cells + 10) x 32
    int m_nBorder;      // 10 cells
    int m_nOuterLimit;
    int m_nCells;       // cells + 20
    int m_nPitch;       // row pitch of the play grid (horizontal axis)
    int m_nShift;       // log2 of the pitch
    double m_dAutoStep; // pixels per step
    int m_bAutoScroll;
};
