/*
 * Builds the drawing items of the slot list: a frame sized to the rows, then each row's slot
 * number and used slot's date, with separators.
 */
#include "game/data/SaveSlotList.h"
#include "common/util/StrUtil.h"

std::string FormatSaveDateText(const cSaveSlot& slot)
{
    if (!slot.m_bUsed) return std::string();
    const SYSTEMTIME& st = slot.m_stSaved;
    return FormatString("%04d/%02d/%02d %02d:%02d\n", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute);
}

std::vector<sSlotListItem> LayoutSaveSlotList(int x, int y, const std::vector<cSaveSlot>& vSlots, int nFirst,
                                              int nCount)
{
    std::vector<sSlotListItem> v;
    // A negative count leaves only a frame of height 0.
    if (nCount < 0) nCount = 0;
    v.push_back(sSlotListItem{sSlotListItem::FRAME, x, y, SLOT_LIST_WIDTH, nCount * SLOT_LIST_ROW_HEIGHT, "", 0});
    for (int i = 0; i < nCount; i++) {
        const int nRowY = y + SLOT_LIST_ROW_HEIGHT * i;
        // Widened so nFirst + i cannot overflow; a row past either end of vSlots stays blank but
        // keeps its separator.
        const long long nSlot = (long long)nFirst + i;
        if (nSlot >= 0 && nSlot < (long long)vSlots.size()) {
            v.push_back(sSlotListItem{sSlotListItem::TEXT, x + 16, nRowY, 0, 0, FormatString("%d", (int)nSlot + 1), 0});
            std::string strDate = FormatSaveDateText(vSlots[(size_t)nSlot]);
            if (!strDate.empty()) v.push_back(sSlotListItem{sSlotListItem::TEXT, x + 64, nRowY, 0, 0, strDate, 0});
        }
        // None after the last row: 3 rows give 2 lines, each on the row's last pixel row (15 of
        // 16).
        if (i + 1 < nCount)
            v.push_back(sSlotListItem{sSlotListItem::LINE, x, nRowY + 15, SLOT_LIST_WIDTH, 1, "",
                                      SLOT_LIST_SEPARATOR_COLOR});
    }
    return v;
}
