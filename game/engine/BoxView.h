// One box of the hero's box display: which box it shows, how and in which colour.
#pragma once

// Its type (0 block, 1 chara, 2 item, 3 shot box), mode (0 hidden, 1 filled, 2 outline),
// palette colour, last screen place and size, and the counter of its colour cycle (0..31).
struct cBoxView {
    int m_nType = 0, m_nMode = 0, m_nColor = 0, m_nX = 0, m_nY = 0, m_nW = 0, m_nH = 0, m_nCounter = 0;
};
