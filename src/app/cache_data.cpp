/*
 * Keeps the stage number, the two result flags and the score in one static record, which every
 * accessor reaches through `Entity`. Setters store what they are given unchecked.
 */
#include "app/cache_data.h"

#include "engine/core/per_run.h"

namespace vermel {

struct CacheData::Asset {
    int stageNo = 1;
    bool isClear = false;
    bool isNewRecord = false;
    float currentScore = 0;
};

CacheData::Asset& CacheData::Entity() {
    static PerRun<Asset> record;
    return *record;
}

int CacheData::StageNo() {
    return Entity().stageNo;
}

void CacheData::SetStageNo(int stageNo) {
    Entity().stageNo = stageNo;
}

bool CacheData::IsClear() {
    return Entity().isClear;
}

void CacheData::SetIsClear(bool isClear) {
    Entity().isClear = isClear;
}

bool CacheData::IsNewRecored() {
    return Entity().isNewRecord;
}

void CacheData::SetIsNewRecored(bool isNewRecord) {
    Entity().isNewRecord = isNewRecord;
}

float CacheData::CurrentScore() {
    return Entity().currentScore;
}

void CacheData::SetCurrentScore(float score) {
    Entity().currentScore = score;
}

// Assigning a default-built record resets the four fields together: stage 1, both flags false,
// score 0.
void CacheData::Refresh() {
    Entity() = {};
}

}  // namespace vermel
