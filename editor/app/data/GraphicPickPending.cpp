// The chip picker comes with the database editor. Until it does, "一覧" picks nothing and the
// number stays as typed.
#include "editor/app/data/GraphicPick.h"

int PickGraphic(int*, int, cWnd*, cCtrl*) { return 0; }
int OpenGraphicPickDlg(int*, int, cWnd*, cCtrl*) { return 0; }
