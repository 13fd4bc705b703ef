// The hourglass pointer for the length of a command (printing, a long calculation);
// put back on every way out of the command, an error included.
#pragma once

class Sablier {
public:
    Sablier();
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;

private:
    bool pose = false;
};
