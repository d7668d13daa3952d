#include "app/cache_data.h"

#include "engine/core/per_run.h"

namespace vermel {
namespace {

struct Record {
    int stageNo = 1;
    bool isClear = false;
    bool isNewRecord = false;
    float currentScore = 0;
};

PerRun<Record> record;

}  // namespace

int CacheData::StageNo() {
    return record->stageNo;
}

void CacheData::SetStageNo(int stageNo) {
    record->stageNo = stageNo;
}

bool CacheData::IsClear() {
    return record->isClear;
}

void CacheData::SetIsClear(bool isClear) {
    record->isClear = isClear;
}

bool CacheData::IsNewRecored() {
    return record->isNewRecord;
}

void CacheData::SetIsNewRecored(bool isNewRecord) {
    record->isNewRecord = isNewRecord;
}

float CacheData::CurrentScore() {
    return record->currentScore;
}

void CacheData::SetCurrentScore(float score) {
    record->currentScore = score;
}

void CacheData::Refresh() {
    *record = {};
}

}  // namespace vermel
