/*
 * Moves a figure round its points with a two-state machine that OnFrame steps once per call.
 * Walking ends on arrival, which draws a waiting time and plays an idle clip; waiting ends when
 * that time runs below zero, which picks the next point and plays a walking clip. The point index
 * and the wait counter are shared by both states, and OnEnable also enters the waiting step
 * directly.
 */
#include "game/level/walkers/PatrolBehavior.hpp"

#include "engine/anim/Animation.hpp"

namespace furrow {

void PatrolBehavior::PlayRandom(const std::vector<std::string>& clips) {
    // An empty list plays nothing.
    if (clips.empty()) return;
    const int i = Random::Range(0, static_cast<int>(clips.size()));
    Ref<Animation> anim = GetComponent<Animation>();
    anim->Play(clips[static_cast<std::size_t>(i)]);
}

void PatrolBehavior::PlayRandomWalkAnimation() { PlayRandom(patrolWalkAnimationList); }
void PatrolBehavior::PlayRandomIdleAnimation() { PlayRandom(patrolIdleAnimationList); }

// Needs a non-empty list and an index within it; the caller tests for the empty list first.
Vector3 PatrolBehavior::GetCurrentDestination() {
    const Ref<Transform>& point = patrolPoints[static_cast<std::size_t>(patrolPointIndex)];
    return destination_.Position(*point);
}

// Wraps round at the end: with 3 points, index 2 is followed by (2 + 1) % 3 = 0. A single point is
// followed by itself.
void PatrolBehavior::ChooseNextDestination() {
    if (patrolPoints.empty()) return;
    patrolPointIndex = (patrolPointIndex + 1) % static_cast<int>(patrolPoints.size());
}

void PatrolBehavior::OnEnable() {
    // Also before the first OnStart, whose settings then win.
    PlayRandomWalkAnimation();
    // The counter is below zero while walking, so a figure enabled again in mid-walk gives up its
    // current point and heads for the next.
    UpdateWaitingForNextMove();
}

void PatrolBehavior::OnStart() {
    patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    // The first OnEnable may already have moved the index from 0 to 1; going back to 0 makes the
    // first leg lead to the first point.
    patrolPointIndex = 0;
    timeToWaitBeforeNextMove = -1;
    PlayRandomWalkAnimation();
    isRun = true;
}

void PatrolBehavior::OnFrame() {
    switch (patrolBehaviorState) {
        case PatrolBehaviorState::MovingToNextPatrolPoint:
            UpdateMovingToNextPatrolPoint();
            break;
        case PatrolBehaviorState::WaitingForNextMove:
            UpdateWaitingForNextMove();
            break;
    }
}

void PatrolBehavior::UpdateMovingToNextPatrolPoint() {
    // No circuit: the figure stands where the scene put it.
    if (patrolPoints.empty()) return;
    const Vector3 destination = GetCurrentDestination();
    // Faces the point in all three dimensions, so it climbs or sinks towards a point off its level.
    const Vector3 here =
        transform()->TurnToAndTranslate(destination, Vector3::forward() * (patrolWalkSpeed * Time::Delta()));
    // Measured after the step. A step must stay shorter than the arrival circle's width of 1.0 to
    // be sure of landing inside it; speed 2 over a 0.1 s frame moves 0.2.
    if (Vector3::Distance(here, destination) >= arrivalDistance) return;

    Log::Info("true");
    const Ref<Transform>& point = patrolPoints[static_cast<std::size_t>(patrolPointIndex)];
    // A wait of 0 falls below zero at the next frame's subtraction, so the figure idles for a
    // single frame there.
    timeToWaitBeforeNextMove =
        point->name() == noStopPoint ? 0.0f : Random::Range(delayAtPatrolPointMin, delayAtPatrolPointMax);
    patrolBehaviorState = PatrolBehaviorState::WaitingForNextMove;
    PlayRandomIdleAnimation();
}

void PatrolBehavior::UpdateWaitingForNextMove() {
    timeToWaitBeforeNextMove -= Time::Delta();
    if (timeToWaitBeforeNextMove >= 0) return;
    ChooseNextDestination();
    patrolBehaviorState = PatrolBehaviorState::MovingToNextPatrolPoint;
    PlayRandomWalkAnimation();
}

void PatrolBehavior::Register(Registry& r) {
    r.Type<PatrolBehavior>("PatrolBehavior")
        .Field("patrolPoints", &PatrolBehavior::patrolPoints)
        .Field("patrolWalkSpeed", &PatrolBehavior::patrolWalkSpeed)
        .Field("patrolWalkAnimationList", &PatrolBehavior::patrolWalkAnimationList)
        .Field("patrolIdleAnimationList", &PatrolBehavior::patrolIdleAnimationList)
        .Field("delayAtPatrolPointMin", &PatrolBehavior::delayAtPatrolPointMin)
        .Field("delayAtPatrolPointMax", &PatrolBehavior::delayAtPatrolPointMax);
}

}  // namespace furrow
