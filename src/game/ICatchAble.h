#pragma once
// A character a hunter can catch: the player's monkey and the AI monkeys. MatchRules::Catch finds
// it with GetComponent<ICatchAble>() on the object a hunter touched and scores what it says.
class ICatchAble {
 public:
  // A hunter's touch: true when it caught this character (it goes to jail), false when ignored.
  virtual bool Caught() = 0;

 protected:
  ~ICatchAble() = default;
};
