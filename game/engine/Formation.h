// The launch of shots and summoned objects: a shot record and its owner turned into one launch
// record per object, placed by one of six formations. The formations only compute; each
// object they place goes to a sink, which creates it (a shot, block, character or item) or,
// in tests, records it.
#pragma once
#include "model/flow/EdShot.h"

class cGameActor;
class cGameObj;

// One firing's launch record, reused for every object and clone of it.
struct cShotLaunch {
    void Clear();

    int m_nCloneIdx;
    double m_dShotSpeed;   // pixels per frame
    int m_nShotAngle;      // degrees (0 for summons)
    int m_nShotRange;      // half blocks
    int m_nShotLife;       // tenths of a second
    double m_dVX, m_dVY;   // pixels per frame
    int m_nCurX, m_nCurY;  // map position of the object being created (top-left)
    int m_nFirstX, m_nFirstY;
    int m_nStepX, m_nStepY;
    int m_nRowStepX, m_nRowStepY;
    int m_nObjW, m_nObjH;
    int m_nOffX, m_nOffY;
    int m_nDirCode;        // 2..11
};

// The constants of launching. Replays depend on them as they stand: the degree constant here
// is not the one the movement commands use.
const double LAUNCH_K = 0.7071067811865476;
const double LAUNCH_DEG_TO_RAD = 0.017453292519943278;
const double LAUNCH_RAD_TO_DEG = 57.29577951308232;
const int LAUNCH_VIEW_W = 640;
const int LAUNCH_VIEW_H = 480;

// Absolute direction codes.
enum eLaunchDir {
    LDIR_LEFT = 2, LDIR_RIGHT = 3, LDIR_UP = 6, LDIR_DOWN = 7,
    LDIR_UPLEFT = 8, LDIR_DOWNLEFT = 9, LDIR_UPRIGHT = 10, LDIR_DOWNRIGHT = 11
};

// Angle of a direction code (0 left, growing clockwise on screen); 0 for codes without one.
// The spread, explosion and surround read the double table, the others the integer one.
double DirAngleD(int nCode);
int DirAngleI(int nCode);

// The formations' limits: rows of "落雷" as the editor offers them, and a guard on the
// objects that one launch may create, whatever a stored or changed record holds.
const int FORM_MAX_ROWS = 50;
const int FORM_MIN_ROWS = 1;

// Receives every object a formation places.
class cLaunchSink {
public:
    virtual ~cLaunchSink() {}
    virtual void Create(const cShotLaunch& L) = 0;
};

// The record's direction (cEdShot::m_cDirection) as an absolute code: 0 front, 1 back, 4 front
// vertically, 5 back vertically by the facing (1 right); 12 the input direction from the
// running flow's start key; others unchanged.
int ResolveLaunchDir(int nDir, int nFacing, int nStartKey);

// Launch offsets of clone i for a facing.
int LaunchOffsetX(const cEdShot& r, int i, int nFacing);
int LaunchOffsetY(const cEdShot& r, int i, int nFacing);

// The angle from a map point to the owner's aim target. A target that moves with the
// automatic scroll is led; the launch record's speed then becomes the solved one.
int AimAngle(double x, double y, cGameActor& owner, const cEdShot& r, cShotLaunch& L);
// The first position of a formation beside the owner, turned by an angle.
void RotatedStart(cShotLaunch& L, const cGameObj& owner, int nAngle);

// The formations. The target formations ("落雷", "包囲") name their target by the record.
void FormStraightA(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L);
void FormStraightB(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L);
void FormSpread(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L);
void FormThunder(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L);
void FormExplosion(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L);
void FormSurround(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L);
// The handler of a formation number; nothing for a number outside the six.
void RunFormation(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L);

// The firing of a shot command: every clone of the record's formation, the angle, speed,
// range and life growing by their clone values, the spread drawn from the play generator.
// nStartKey is the running flow's start key (for the input direction).
void LaunchShotFormations(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, int nStartKey);
// The formation of a summon: objects of nObjSize pixels square, clone 0, speed 1.
void LaunchSummonFormation(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, int nObjSize, int nStartKey);
