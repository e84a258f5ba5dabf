#include "model/stage/LoadError.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include "common/util/StrUtil.h"

void ShowLoadError(const std::string& strPath)
{
    const char* pszFormat = g_bNewerFile
        ? "%s の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。"
        : "%s の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。";
    std::string strText = FormatString(pszFormat, strPath.c_str());
    LogBoth("%s", strText.c_str());
    // Shown even when the report log cannot be written: the user must learn why the load stopped.
    ErrorBox(strText.c_str());
}
