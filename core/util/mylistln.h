#ifndef TELK_UTIL_MYLISTLN_H
#define TELK_UTIL_MYLISTLN_H

#include <cstdint>
#include <cstring>

// One entry of the text line queue: the queue's own copy of a text.
template <class T>
struct Node {
    T value;
    Node* next;
    Node() : value(), next(nullptr) {}
};

// The queue of text lines that carries listings and run output from the code
// that produces them to the window that shows them: a singly linked list of
// owned copies of NUL-terminated texts with a movable current entry. A
// producer appends with InsertAfter; a consumer calls Head, then Retrieve and
// Remove while Length is not 0.
template <class T>
class TList;

template <>
class TList<char*> {
public:
    TList() : first(nullptr), current(nullptr), last(nullptr), size(0) {}
    ~TList() { Clear(); }
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;

    // Inserts a copy of text right after the current entry and makes it current.
    void InsertAfter(const char* text)
    {
        auto* node = new Node<char*>;
        const size_t n = std::strlen(text) + 1;
        node->value = new char[n];
        std::memcpy(node->value, text, n);
        if (size == 0) {
            first = current = last = node;
        } else {
            node->next = current->next;
            current->next = node;
            if (current == last)
                last = node;
            current = node;
        }
        ++size;
    }

    // The current entry's text, owned by the queue; needs a non-empty queue.
    char* Retrieve() const { return current->value; }

    // Deletes the current entry; its successor (or, for the last entry, its
    // predecessor) becomes current. Nothing happens on an empty queue.
    void Remove()
    {
        if (size == 0)
            return;
        if (size == 1) {
            FreeNode(first);
            first = current = last = nullptr;
        } else if (current == last) {
            Node<char*>* before = first;
            while (before->next != current)
                before = before->next;
            before->next = nullptr;
            FreeNode(current);
            last = current = before;
        } else {
            Node<char*>* successor = current->next;
            delete[] current->value;
            current->value = successor->value;
            current->next = successor->next;
            if (successor == last)
                last = current;
            delete successor;
        }
        --size;
    }

    void Head() { current = first; }
    void Tail() { current = last; }
    int16_t Length() const { return size; }

    // Deletes every entry; the queue is empty and usable afterwards.
    void Clear()
    {
        while (first) {
            Node<char*>* next = first->next;
            FreeNode(first);
            first = next;
        }
        first = current = last = nullptr;
        size = 0;
    }

    Node<char*>* first;
    Node<char*>* current;
    Node<char*>* last;
    int16_t size;

private:
    static void FreeNode(Node<char*>* node)
    {
        delete[] node->value;
        delete node;
    }
};

extern TList<char*> OutputLines;

#endif
