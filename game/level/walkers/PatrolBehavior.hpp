#pragma once
#include <string>
#include <vector>

#include "engine/core/Core.hpp"

namespace furrow {

class Registry;

// A scenery figure walking a fixed circuit of points, straight from one to the next, stopping
// at each for a random time; a random walking or idle clip plays on its own Animation.
class PatrolBehavior : public Component {
public:
    enum class PatrolBehaviorState { MovingToNextPatrolPoint = 0, WaitingForNextMove = 1 };

    std::vector<Ref<Transform>> patrolPoints;
    float patrolWalkSpeed = 2;
    // Clip names of the figure's Animation.
    std::vector<std::string> patrolWalkAnimationList;
    std::vector<std::string> patrolIdleAnimationList;
    float delayAtPatrolPointMin = 2;
    float delayAtPatrolPointMax = 5;

    // A point of this exact name is passed without a stop.
    static constexpr const char* noStopPoint = "10";
    // Closer than this to its point, the figure has arrived.
    static constexpr float arrivalDistance = 0.5f;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    static void Register(Registry& r);

private:
    void PlayRandomWalkAnimation();
    void PlayRandomIdleAnimation();
    void PlayRandom(const std::vector<std::string>& clips);
    Vector3 GetCurrentDestination();
    void ChooseNextDestination();
    void UpdateMovingToNextPatrolPoint();
    void UpdateWaitingForNextMove();

    PatrolBehaviorState patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    int patrolPointIndex = 0;
    float timeToWaitBeforeNextMove = 0;
    bool isRun = false;
    // The points stand still: the current one's world position is kept while it does.
    WorldPositionMemo destination_;
};

}  // namespace furrow
